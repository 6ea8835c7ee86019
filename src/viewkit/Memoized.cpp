#include "Memoized.h"

#include "ViewNode.h"

#include <utility>

namespace viewkit {

namespace {

class MemoizedElement final : public Element {
public:
    MemoizedElement(View content, std::shared_ptr<SceneMemo> memo, std::string key, ResolveContext context)
        : contentView_(std::move(content)), memo_(std::move(memo)),
          circumstances_{std::move(key), context.environment, context.measurer}, context_(std::move(context))
    {
    }

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        const SceneMemo::Place place{bounds, out.openClip()};
        if (memo_->replay(circumstances_, proposal, place, out))
            return;
        const SceneBuilder::Mark before = out.mark();
        content().render(bounds, proposal, out);
        if (auto drawn = out.fragmentSince(before))
            memo_->rememberDrawing(circumstances_, proposal, place, std::move(*drawn));
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        if (const auto size = memo_->size(circumstances_, proposal))
            return *size;
        const Size size = content().sizeThatFits(proposal);
        memo_->rememberSize(circumstances_, proposal, size);
        return size;
    }

private:
    // The content's element, resolved the first time it is needed: never, while the memo
    // answers.
    Element& content()
    {
        if (!content_)
            content_ = contentView_.node().resolve(context_);
        return *content_;
    }

    View contentView_;
    std::shared_ptr<SceneMemo> memo_;
    SceneMemo::Circumstances circumstances_;
    ResolveContext context_;
    std::unique_ptr<Element> content_;
};

class MemoizedNode final : public ViewNode {
public:
    MemoizedNode(View content, std::shared_ptr<SceneMemo> memo, std::string key)
        : content_(std::move(content)), memo_(std::move(memo)), key_(std::move(key))
    {
    }

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return std::make_unique<MemoizedElement>(content_, memo_, key_, context.nested());
    }

private:
    View content_;
    std::shared_ptr<SceneMemo> memo_;
    std::string key_;
};

} // namespace

View memoized(const View& content, std::shared_ptr<SceneMemo> memo, std::string key)
{
    if (!memo)
        return content;
    return View(std::make_shared<MemoizedNode>(content, std::move(memo), std::move(key)));
}

} // namespace viewkit

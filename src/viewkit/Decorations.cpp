// The decorating modifiers of View: background and overlay, clipping, and the marks that
// leave layout alone and only record regions in the scene (help, accessibility, privacy,
// widget URL and container background).
#include "ChildElement.h"
#include "ModifierNode.h"
#include "Link.h"
#include "Shape.h"

#include <memory>

namespace viewkit {

namespace {

// A primary child that decides the size, and a secondary one drawn behind or in front of
// it, offered exactly the primary's size.
class LayeredElement final : public ChildElement {
public:
    LayeredElement(std::unique_ptr<Element> primary, std::unique_ptr<Element> secondary, Alignment alignment, bool behind)
        : ChildElement(std::move(primary)), secondary_(std::move(secondary)), alignment_(alignment), behind_(behind)
    {
    }

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        if (behind_) {
            renderSecondary(bounds, out);
        }
        child().render(bounds, proposal, out);
        if (!behind_) {
            renderSecondary(bounds, out);
        }
    }

protected:
    Size measure(const ProposedSize& proposal) override { return child().sizeThatFits(proposal); }

private:
    void renderSecondary(const Rect& bounds, SceneBuilder& out)
    {
        const ProposedSize proposal = ProposedSize::exactly(bounds.size());
        const Size size = secondary_->sizeThatFits(proposal);
        secondary_->render(alignedRect(bounds, size, alignment_), proposal, out);
    }

    std::unique_ptr<Element> secondary_;
    Alignment alignment_;
    bool behind_;
};

class ClipElement final : public ChildElement {
public:
    ClipElement(std::unique_ptr<Element> child, Shape shape) : ChildElement(std::move(child)), shape_(shape) {}

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        out.beginClip(shape_.outline(bounds));
        child().render(bounds, proposal, out);
        out.endClip();
    }

protected:
    Size measure(const ProposedSize& proposal) override { return child().sizeThatFits(proposal); }

private:
    Shape shape_;
};

// What a mark records about its child's bounds in the scene.
class MarkRecord {
public:
    virtual ~MarkRecord() = default;
    virtual void operator()(const Rect& bounds, SceneBuilder& out) const = 0;
};

// A mark record holding the callable `F` itself.
template <class F>
class MarkRecordOf final : public MarkRecord {
public:
    explicit MarkRecordOf(F record) : record_(std::move(record)) {}
    void operator()(const Rect& bounds, SceneBuilder& out) const override { record_(bounds, out); }

private:
    F record_;
};

template <class F>
std::shared_ptr<const MarkRecord> markRecord(F record)
{
    return std::make_shared<const MarkRecordOf<F>>(std::move(record));
}

// Records something about the child's bounds in the scene, before the child is drawn (so
// containers come before what they contain); the layout is the child's. The record is
// shared with the view rather than copied, with the texts it holds, into every element.
class MarkElement final : public ChildElement {
public:
    using SharedRecord = std::shared_ptr<const MarkRecord>;

    MarkElement(std::unique_ptr<Element> child, SharedRecord record)
        : ChildElement(std::move(child)), record_(std::move(record))
    {
    }

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        (*record_)(bounds, out);
        child().render(bounds, proposal, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override { return child().sizeThatFits(proposal); }

private:
    SharedRecord record_;
};

View layered(const View& primary, const View& secondary, Alignment alignment, bool behind)
{
    return modified(primary, [secondary, alignment, behind](std::unique_ptr<Element> child, const ResolveContext& context) {
        return std::make_unique<LayeredElement>(std::move(child), secondary.node().resolve(context.nested()), alignment,
                                                behind);
    });
}

// `view` marked with the record that `makeRecord` makes in the view's context.
template <class MakeRecord>
View markedInContext(const View& view, MakeRecord makeRecord)
{
    return modified(view, [makeRecord](std::unique_ptr<Element> child, const ResolveContext& context) {
        return std::make_unique<MarkElement>(std::move(child), markRecord(makeRecord(context)));
    });
}

// `view` marked with `record`, a callable taking the bounds and the scene builder.
template <class Record>
View marked(const View& view, Record record)
{
    auto shared = markRecord(std::move(record));
    return modified(view, [shared](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<MarkElement>(std::move(child), shared);
    });
}

} // namespace

View View::background(const View& background, Alignment alignment) const
{
    return layered(*this, background, alignment, true);
}

View View::overlay(const View& overlay, Alignment alignment) const
{
    return layered(*this, overlay, alignment, false);
}

View View::clipped() const
{
    return clipShape(Rectangle());
}

View View::clipShape(const Shape& shape) const
{
    return modified(*this, [shape](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<ClipElement>(std::move(child), shape);
    });
}

View View::help(std::string text) const
{
    return marked(*this,
                  [text = std::move(text)](const Rect& bounds, SceneBuilder& out) { out.addTooltip(bounds, text); });
}

View View::accessibilityLabel(std::string label) const
{
    return marked(*this, [label = std::move(label)](const Rect& bounds, SceneBuilder& out) {
        out.addAccessibility(AccessibilityItem::Kind::element, bounds, label);
    });
}

View View::accessibilityElement(AccessibilityChildren children) const
{
    if (children != AccessibilityChildren::contain) {
        return *this;
    }
    return marked(*this, [](const Rect& bounds, SceneBuilder& out) {
        out.addAccessibility(AccessibilityItem::Kind::container, bounds, "");
    });
}

View View::privacySensitive(bool sensitive) const
{
    if (!sensitive) {
        return *this;
    }
    return marked(*this, [](const Rect& bounds, SceneBuilder& out) { out.addPrivacySensitive(bounds); });
}

View View::widgetURL(std::string url) const
{
    return marked(*this, [url = std::move(url)](const Rect&, SceneBuilder& out) { out.setWidgetURL(url); });
}

View View::containerBackground(const Style& style) const
{
    return markedInContext(*this, [style](const ResolveContext& context) {
        const Color color = style.resolve(context.environment);
        return [color](const Rect&, SceneBuilder& out) { out.setContainerBackground(color); };
    });
}

View Link(std::string url, const View& label)
{
    return marked(label, [url = std::move(url)](const Rect& bounds, SceneBuilder& out) { out.addLink(bounds, url); });
}

} // namespace viewkit

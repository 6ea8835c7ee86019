#include "Text.h"

#include "TextLayout.h"
#include "ViewNode.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace viewkit {

namespace {

class TextElement final : public Element {
public:
    TextElement(std::string text, TextSetting setting, Color color, const TextMeasurer& measurer)
        : text_(std::move(text)), setting_(setting), color_(color), measurer_(measurer),
          lineHeight_(measurer.lineHeight(setting.font))
    {
    }

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        const TextLines& set = lines(proposal);
        for (std::size_t i = 0; i < set.lines.size(); ++i) {
            const Rect frame{bounds.x, bounds.y + lineHeight_ * static_cast<double>(i), set.widths[i], lineHeight_};
            out.add(TextRun{set.lines[i], setting_.font, color_, setting_.tracking, frame});
        }
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const TextLines& set = lines(proposal);
        return {set.width, lineHeight_ * static_cast<double>(set.lines.size())};
    }

private:
    // The lines for an offer. Every offer's lines are kept: rendering repeats one of the
    // offers measured, not always the last.
    const TextLines& lines(const ProposedSize& proposal)
    {
        for (const auto& [offer, set] : laidOut_) {
            if (offer == proposal) {
                return *set;
            }
        }
        TextSetting setting = setting_;
        setting.maxWidth = proposal.width;
        if (proposal.height && std::isfinite(*proposal.height)) {
            // An offered height holds at least one line.
            const int fitting = std::max(1, static_cast<int>(std::floor(*proposal.height / lineHeight_ + 1e-9)));
            setting.maxLines = std::min(setting.maxLines.value_or(fitting), fitting);
        }
        if (laidOut_.empty()) {
            laidOut_.reserve(4); // a text in a stack is offered its smallest, largest and own width
        }
        laidOut_.emplace_back(proposal, measurer_.lines(text_, setting));
        return *laidOut_.back().second;
    }

    std::string text_;
    TextSetting setting_;
    Color color_;
    const TextMeasurer& measurer_;
    double lineHeight_;
    std::vector<std::pair<ProposedSize, std::shared_ptr<const TextLines>>> laidOut_;
};

class TextNode final : public ViewNode {
public:
    explicit TextNode(std::string text) : text_(std::move(text)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        const Environment& environment = context.environment;
        std::string shown = environment.textCase == TextCase::uppercase ? uppercased(text_) : text_;
        const TextSetting setting{environment.font, environment.tracking, std::nullopt, environment.lineLimit};
        return std::make_unique<TextElement>(std::move(shown), setting, environment.foregroundStyle.resolve(environment),
                                             *context.measurer);
    }

private:
    std::string text_;
};

} // namespace

View Text(std::string text)
{
    return View(std::make_shared<TextNode>(std::move(text)));
}

} // namespace viewkit

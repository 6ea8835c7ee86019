// The layout modifiers of View: frames, padding, fixed size and offset.
#include "ChildElement.h"
#include "ModifierNode.h"

#include <algorithm>

namespace viewkit {

namespace {

class FixedFrameElement final : public ChildElement {
public:
    FixedFrameElement(std::unique_ptr<Element> child, FixedFrame frame) : ChildElement(std::move(child)), frame_(frame) {}

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        renderAligned(bounds, childProposal(proposal), frame_.alignment, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const Size inner = child().sizeThatFits(childProposal(proposal));
        return {frame_.width.value_or(inner.width), frame_.height.value_or(inner.height)};
    }

private:
    // A fixed side is proposed as it is, whatever the parent offers.
    ProposedSize childProposal(const ProposedSize& proposal) const
    {
        return {frame_.width ? frame_.width : proposal.width, frame_.height ? frame_.height : proposal.height};
    }

    FixedFrame frame_;
};

struct AxisBounds {
    std::optional<double> minimum;
    std::optional<double> ideal;
    std::optional<double> maximum;

    std::optional<double> childProposal(std::optional<double> offered) const
    {
        std::optional<double> proposal = offered ? offered : ideal;
        if (proposal && minimum) {
            proposal = std::max(*proposal, *minimum);
        }
        if (proposal && maximum) {
            proposal = std::min(*proposal, *maximum);
        }
        return proposal;
    }

    double frameLength(std::optional<double> offered, double childLength) const
    {
        const double reference = offered.value_or(ideal.value_or(childLength));
        double length = childLength;
        if (minimum) {
            length = std::max(*minimum, std::min(length, reference));
        }
        if (maximum) {
            length = std::min(*maximum, std::max(length, reference));
        }
        return length;
    }
};

class FlexibleFrameElement final : public ChildElement {
public:
    FlexibleFrameElement(std::unique_ptr<Element> child, const FlexibleFrame& frame)
        : ChildElement(std::move(child)),
          width_{frame.minWidth, frame.idealWidth, frame.maxWidth},
          height_{frame.minHeight, frame.idealHeight, frame.maxHeight},
          alignment_(frame.alignment)
    {
    }

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        renderAligned(bounds, childProposal(proposal), alignment_, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const Size inner = child().sizeThatFits(childProposal(proposal));
        return {width_.frameLength(proposal.width, inner.width), height_.frameLength(proposal.height, inner.height)};
    }

private:
    ProposedSize childProposal(const ProposedSize& proposal) const
    {
        return {width_.childProposal(proposal.width), height_.childProposal(proposal.height)};
    }

    AxisBounds width_;
    AxisBounds height_;
    Alignment alignment_;
};

std::optional<double> shrunk(std::optional<double> length, double by)
{
    return length ? std::optional<double>(std::max(0.0, *length - by)) : std::nullopt;
}

class PaddingElement final : public ChildElement {
public:
    PaddingElement(std::unique_ptr<Element> child, EdgeInsets insets) : ChildElement(std::move(child)), insets_(insets) {}

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        const ProposedSize inner = innerProposal(proposal);
        const Size size = child().sizeThatFits(inner);
        child().render({bounds.x + insets_.leading, bounds.y + insets_.top, size.width, size.height}, inner, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const Size size = child().sizeThatFits(innerProposal(proposal));
        return {size.width + insets_.horizontal(), size.height + insets_.vertical()};
    }

private:
    ProposedSize innerProposal(const ProposedSize& proposal) const
    {
        return {shrunk(proposal.width, insets_.horizontal()), shrunk(proposal.height, insets_.vertical())};
    }

    EdgeInsets insets_;
};

class FixedSizeElement final : public ChildElement {
public:
    FixedSizeElement(std::unique_ptr<Element> child, bool horizontal, bool vertical)
        : ChildElement(std::move(child)), horizontal_(horizontal), vertical_(vertical)
    {
    }

    // Placed at the size it chose, the child is proposed that size on the fixed axes, so
    // that what fills (a bar beside a text in a row of ideal height) takes the fixed length.
    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        const ProposedSize placed{horizontal_ ? std::optional<double>(bounds.width) : proposal.width,
                                  vertical_ ? std::optional<double>(bounds.height) : proposal.height};
        child().render(bounds, placed, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override { return child().sizeThatFits(ideal(proposal)); }

private:
    // The fixed axes are proposed nothing, so the child takes its ideal length there.
    ProposedSize ideal(const ProposedSize& proposal) const
    {
        return {horizontal_ ? std::nullopt : proposal.width, vertical_ ? std::nullopt : proposal.height};
    }

    bool horizontal_;
    bool vertical_;
};

class OffsetElement final : public ChildElement {
public:
    OffsetElement(std::unique_ptr<Element> child, double x, double y) : ChildElement(std::move(child)), x_(x), y_(y) {}

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        child().render(bounds.offsetBy(x_, y_), proposal, out);
    }

protected:
    Size measure(const ProposedSize& proposal) override { return child().sizeThatFits(proposal); }

private:
    double x_;
    double y_;
};

} // namespace

View View::frame(const FixedFrame& frame) const
{
    return modified(*this, [frame](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<FixedFrameElement>(std::move(child), frame);
    });
}

View View::frame(double width, double height, Alignment alignment) const
{
    return frame(FixedFrame{width, height, alignment});
}

View View::frame(const FlexibleFrame& frame) const
{
    return modified(*this, [frame](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<FlexibleFrameElement>(std::move(child), frame);
    });
}

View View::padding(double length) const
{
    return padding(EdgeInsets::on(Edges::all, length));
}

View View::padding(Edges edges, double length) const
{
    return padding(EdgeInsets::on(edges, length));
}

View View::padding(const EdgeInsets& insets) const
{
    return modified(*this, [insets](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<PaddingElement>(std::move(child), insets);
    });
}

View View::fixedSize(bool horizontal, bool vertical) const
{
    return modified(*this, [horizontal, vertical](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<FixedSizeElement>(std::move(child), horizontal, vertical);
    });
}

View View::offset(double x, double y) const
{
    return modified(*this, [x, y](std::unique_ptr<Element> child, const ResolveContext&) {
        return std::make_unique<OffsetElement>(std::move(child), x, y);
    });
}

} // namespace viewkit

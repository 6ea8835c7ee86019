#pragma once

#include "View.h"
#include "ViewNode.h"

#include <functional>
#include <optional>
#include <vector>

namespace viewkit {

// A view made of a list of child views, resolved into one element by `make`. When
// `stackAxis` is set the children are resolved as that stack's direct children.
class ContainerNode final : public ViewNode {
public:
    using Make = std::function<std::unique_ptr<Element>(ElementList children)>;

    ContainerNode(std::vector<View> children, std::optional<Axis> stackAxis, Make make)
        : children_(std::move(children)), stackAxis_(stackAxis), make_(std::move(make))
    {
    }

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override;

    // Resolves each child as a stack child along `axis` (or as a plain nested view).
    static ElementList resolveChildren(const std::vector<View>& children, const ResolveContext& context,
                                       std::optional<Axis> axis);

private:
    std::vector<View> children_;
    std::optional<Axis> stackAxis_;
    Make make_;
};

} // namespace viewkit

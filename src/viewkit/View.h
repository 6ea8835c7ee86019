#pragma once

#include "Alignment.h"
#include "EdgeInsets.h"
#include "Environment.h"
#include "ProposedSize.h"
#include "ViewNode.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace viewkit {

class ViewNode;
class Element;
struct ResolveContext;
class View;
struct Shape;

inline constexpr double infinity = ProposedSize::infinity;

// A view written as a type of its own, whose body() returns the view it is made of.
// A body that needs the environment takes it: View body(const Environment&) const.
template <class T>
concept PlainBodyView = requires(const T& view) {
    { view.body() } -> std::same_as<View>;
};
template <class T>
concept EnvironmentBodyView = requires(const T& view, const Environment& environment) {
    { view.body(environment) } -> std::same_as<View>;
};
template <class T>
concept CompositeView = PlainBodyView<T> || EnvironmentBodyView<T>;

// A frame of fixed sides; an unset side takes the child's own size.
struct FixedFrame {
    std::optional<double> width = std::nullopt;
    std::optional<double> height = std::nullopt;
    Alignment alignment = Alignment::center();
};

// A frame with bounds: the child is proposed the offer clamped to [min, max] (the ideal
// length where nothing is offered), and the frame takes the offer clamped the same way,
// or the child's size where no bound is set. maxWidth = infinity fills the offer.
struct FlexibleFrame {
    std::optional<double> minWidth = std::nullopt;
    std::optional<double> idealWidth = std::nullopt;
    std::optional<double> maxWidth = std::nullopt;
    std::optional<double> minHeight = std::nullopt;
    std::optional<double> idealHeight = std::nullopt;
    std::optional<double> maxHeight = std::nullopt;
    Alignment alignment = Alignment::center();
};

enum class AccessibilityChildren { combine, contain, ignore };

// A view value: cheap to copy, immutable, built by the view functions (VStack, Text,
// Rectangle...) and changed by the modifiers below, each of which returns a new view.
class View {
public:
    // An absent view: no space, nothing drawn, no spacing in a stack.
    View();
    explicit View(std::shared_ptr<const ViewNode> node);

    template <CompositeView T>
        requires(!std::same_as<std::remove_cvref_t<T>, View>)
    View(T composite);

    // Layout.
    View frame(const FixedFrame& frame) const;
    View frame(double width, double height, Alignment alignment = Alignment::center()) const;
    View frame(const FlexibleFrame& frame) const;
    View padding(double length) const;
    View padding(Edges edges, double length) const;
    View padding(const EdgeInsets& insets) const;
    View fixedSize(bool horizontal = true, bool vertical = true) const;
    // Moves the drawing without changing the layout.
    View offset(double x, double y) const;

    // Decoration.
    View background(const View& background, Alignment alignment = Alignment::center()) const;
    View overlay(const View& overlay, Alignment alignment = Alignment::center()) const;
    View clipped() const;
    View clipShape(const Shape& shape) const;

    // Environment.
    View foregroundStyle(const Style& style) const;
    View font(const Font& font) const;
    View lineLimit(std::optional<int> lines) const;
    View tracking(double points) const;
    View textCase(TextCase textCase) const;
    View opacity(double opacity) const;
    template <class T>
    View environment(T Environment::*field, T value) const;
    template <EnvironmentKey K>
    View environment(typename K::Value value) const;

    // Interaction and description.
    View help(std::string text) const;
    View accessibilityLabel(std::string label) const;
    View accessibilityElement(AccessibilityChildren children) const;
    View privacySensitive(bool sensitive = true) const;
    View widgetURL(std::string url) const;
    View containerBackground(const Style& style) const;

    const ViewNode& node() const { return *node_; }

private:
    template <class Change>
    View modifyingEnvironment(Change change) const;

    std::shared_ptr<const ViewNode> node_;
};

// Builds a composite view's body in `environment`.
template <CompositeView T>
View bodyOf(const T& view, const Environment& environment)
{
    if constexpr (EnvironmentBodyView<T>) {
        return view.body(environment);
    } else {
        (void)environment;
        return view.body();
    }
}

namespace detail {

// A view that resolves through the body of a composite view, which it holds itself (one
// allocation per composite view, built anew for every layout).
template <CompositeView T>
class CompositeNode final : public ViewNode {
public:
    explicit CompositeNode(T composite) : composite_(std::move(composite)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return bodyOf(composite_, context.environment).node().resolve(context);
    }
    void resolveInto(const ResolveContext& context, ElementList& out) const override
    {
        bodyOf(composite_, context.environment).node().resolveInto(context, out);
    }

private:
    T composite_;
};

// A view that only changes the environment of its child; it is transparent to stacks.
// `Change` is held in the node itself rather than in a type-erased function.
template <class Change>
class EnvironmentNode final : public ViewNode {
public:
    EnvironmentNode(View child, Change change) : child_(std::move(child)), change_(std::move(change)) {}

    std::unique_ptr<Element> resolve(const ResolveContext& context) const override
    {
        return child_.node().resolve(changed(context));
    }
    void resolveInto(const ResolveContext& context, ElementList& out) const override
    {
        child_.node().resolveInto(changed(context), out);
    }

private:
    ResolveContext changed(const ResolveContext& context) const
    {
        ResolveContext result = context;
        change_(result.environment);
        return result;
    }

    View child_;
    Change change_;
};

} // namespace detail

template <CompositeView T>
    requires(!std::same_as<std::remove_cvref_t<T>, View>)
View::View(T composite) : View(std::make_shared<detail::CompositeNode<T>>(std::move(composite)))
{
}

template <class Change>
View View::modifyingEnvironment(Change change) const
{
    return View(std::make_shared<detail::EnvironmentNode<Change>>(*this, std::move(change)));
}

template <class T>
View View::environment(T Environment::*field, T value) const
{
    return modifyingEnvironment([field, value](Environment& environment) { environment.*field = value; });
}

template <EnvironmentKey K>
View View::environment(typename K::Value value) const
{
    return modifyingEnvironment([value](Environment& environment) { environment.setValue<K>(value); });
}

} // namespace viewkit

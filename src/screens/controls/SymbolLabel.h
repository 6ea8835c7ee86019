#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

// A label of a symbol and a text side by side, in one colour (the palette's primary or
// secondary text, or a colour of its own), sized by its font: the symbol is as large as
// the font's size. Its accessible name is its text.
//
//     auto* state = new SymbolLabel("checkmark.circle.fill", "Google connected");
//     state->setFont(ScreenFonts::caption());
//     state->setColor(ScreenColors::green(state->palette()));
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    enum class Ink { primary, secondary };

    explicit SymbolLabel(const QString& symbol = {}, const QString& text = {}, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    void setText(const QString& text);
    // The ink follows the palette (and its changes); a colour of its own stays.
    void setInk(Ink ink);
    void setColor(const QColor& color);
    // Lets the text wrap onto several lines.
    void setWordWrap(bool wrap);

    QString symbol() const { return symbol_; }
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QColor ink() const;

    QString symbol_;
    Ink ink_ = Ink::primary;
    std::optional<QColor> color_;
    QLabel* icon_;
    QLabel* text_;
};

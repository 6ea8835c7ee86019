#pragma once

#include <QComboBox>

#include <optional>

#include "DesignEnums.h"
#include "ScreenText.h"

// Pop-up pickers of the cases of a design enum (AgendaStyle, AgendaAppearance…): an entry
// per case in the design model's order, titled as the model titles it and carrying the
// case's stored name.
namespace EnumPicker {

// Adds the entries of every case of E to `picker`.
template <class E>
void addCases(QComboBox* picker)
{
    for (const auto& c : EnumTable<E>::cases)
        picker->addItem(qText(c.title), qText(c.name));
}

// Shows `value`'s entry as the current one.
template <class E>
void show(QComboBox* picker, E value)
{
    picker->setCurrentIndex(picker->findData(qText(caseName(value))));
}

// The case of the current entry; none while no entry is current.
template <class E>
std::optional<E> current(const QComboBox* picker)
{
    return caseNamed<E>(stdText(picker->currentData().toString()));
}

} // namespace EnumPicker

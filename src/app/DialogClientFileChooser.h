#pragma once

#include "ClientFileChooser.h"

// A modal file dialog offering JSON files, one of which may be chosen.
class DialogClientFileChooser final : public ClientFileChooser {
public:
    std::optional<QString> choose() override;
};

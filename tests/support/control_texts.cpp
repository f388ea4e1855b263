/*
 * Collects the words a control shows by switching on its kind and reading, through a downcast, its
 * shown text, its caption or its list's entries; kinds without words give an empty list.
 */
#include "support/control_texts.h"

namespace testing_support {

std::vector<std::string> TextsOf(const platform::Control& c)
{
    using platform::ControlKind;
    // Each cast is chosen by kind(), so a control's kind must name its real class for the read to
    // be right.
    switch (c.kind()) {
    case ControlKind::Label: return {static_cast<const platform::Label&>(c).shownText()};
    case ControlKind::CommandButton: return {static_cast<const platform::CommandButton&>(c).caption()};
    case ControlKind::CheckBox: return {static_cast<const platform::CheckBox&>(c).caption()};
    case ControlKind::OptionButton: return {static_cast<const platform::OptionButton&>(c).caption()};
    case ControlKind::Frame: return {static_cast<const platform::Frame&>(c).caption()};
    case ControlKind::ListBox: return static_cast<const platform::ListBox&>(c).items();
    case ControlKind::ComboBox: {
        const auto& combo = static_cast<const platform::ComboBox&>(c);
        auto texts = combo.items();
        // Only an editable combo box adds its typed text, as the last element after the entries.
        if (combo.editable()) texts.push_back(combo.text());
        return texts;
    }
    default: return {};
    }
}

}  // namespace testing_support

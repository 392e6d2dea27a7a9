#include "pelloro/l10n/PluralText.h"

namespace pelloro {

std::string_view PluralText::forCount(std::int64_t count) const
{
    if (forms.empty()) {
        return {};
    }
    const std::uint64_t n = count < 0 ? 0 : static_cast<std::uint64_t>(count);
    const std::size_t form = rule(n);
    // The generator proves the rule's range; the last form still guards against a rule that strays.
    return forms[form < forms.size() ? form : forms.size() - 1];
}

} // namespace pelloro

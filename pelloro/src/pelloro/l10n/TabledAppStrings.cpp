/*
 * Answers each request from the one table a derived class supplies through table(). Plain texts
 * are handed out as views, so the table must outlive their use; texts with a number are joined by
 * withNumber from the pieces around it. No state is kept here, so the language depends only on
 * which derived object is asked.
 */
#include "pelloro/l10n/TabledAppStrings.h"

#include "pelloro/l10n/DecimalText.h"

namespace pelloro {
namespace {

std::string withNumber(std::string_view before, std::int64_t number, std::string_view after)
{
    const std::string digits = decimalText(number);
    std::string text;
    // Reserving the summed length first lets the three appends run without growing the string
    // again.
    text.reserve(before.size() + digits.size() + after.size());
    text.append(before).append(digits).append(after);
    return text;
}

} // namespace

std::string_view TabledAppStrings::leftChip() const
{
    return table().leftChip;
}

std::string_view TabledAppStrings::middleChip() const
{
    return table().middleChip;
}

std::string_view TabledAppStrings::rightChip() const
{
    return table().rightChip;
}

std::string_view TabledAppStrings::resetButton() const
{
    return table().resetButton;
}

std::string_view TabledAppStrings::clicksHeader() const
{
    return table().clicksHeader;
}

std::string_view TabledAppStrings::cpsHeader() const
{
    return table().cpsHeader;
}

std::string_view TabledAppStrings::doubleHeader() const
{
    return table().doubleHeader;
}

std::string_view TabledAppStrings::doubleNone() const
{
    return table().doubleNone;
}

std::string_view TabledAppStrings::doubleTooSlow() const
{
    return table().doubleTooSlow;
}

std::string_view TabledAppStrings::doubleDetected() const
{
    return table().doubleDetected;
}

std::string_view TabledAppStrings::infoText() const
{
    return table().infoText;
}

std::string_view TabledAppStrings::clickHint() const
{
    return table().clickHint;
}

std::string TabledAppStrings::thresholdLabel(std::int64_t ms) const
{
    // The number may stand inside the sentence, so the table holds a piece for each side of it and
    // a language can place its words freely.
    return withNumber(table().thresholdLabelBefore, ms, table().thresholdLabelAfter);
}

std::string TabledAppStrings::totalLine(std::int64_t n) const
{
    // The number ends this text, so the piece after it is empty; the two rate texts below do the
    // same.
    return withNumber(table().totalLineBefore, n, {});
}

std::string TabledAppStrings::cpsNow(std::int64_t x) const
{
    return withNumber(table().cpsNowBefore, x, {});
}

std::string TabledAppStrings::cpsMax(std::int64_t x) const
{
    return withNumber(table().cpsMaxBefore, x, {});
}

std::string TabledAppStrings::doubleInterval(std::int64_t ms) const
{
    return withNumber(table().doubleIntervalBefore, ms, table().doubleIntervalAfter);
}

const DiagnosticsTexts& TabledAppStrings::diagnostics() const
{
    // Hands out a reference into the table, not a copy, so it stays valid only as long as the
    // table does.
    return table().diagnostics;
}

} // namespace pelloro

/*
 * Picks Windows raw input as the source of mouse reports and returns it not yet started.
 */
#include "pelloro/input/SourceChoice.h"

#include "pelloro/input/windows/RawInputSource.h"

namespace pelloro::input {

SourceChoice chooseInputSource()
{
    SourceChoice choice;
    choice.kind = SourceKind::rawInput;
    choice.source = std::make_unique<RawInputSource>();
    return choice;
}

} // namespace pelloro::input

/*
 * Turns evemu lines into reports in one forward pass. Each line is parsed on its own, and its kind
 * decides whether it names the current device, feeds the frame builder or counts as skipped. Event
 * lines go into a builder that hands back whole frames, which are passed on to the delivery at
 * once. Device numbers start at 0 and rise when a name line follows events.
 */
#include "pelloro/recording/EvemuReader.h"

#include "pelloro/input/EvdevFrameBuilder.h"
#include "pelloro/recording/EvemuLine.h"

#include <optional>
#include <vector>

namespace pelloro::recording {

EvemuReader::EvemuReader(LineReader& lines, ReportDelivery& delivery) : _lines(lines), _delivery(delivery) {}

RecordingOutcome EvemuReader::read()
{
    RecordingOutcome outcome{.format = RecordingFormat::evemu};
    bool recognised = false;
    bool eventsSeen = false;
    input::DeviceIndex device = 0;
    std::optional<input::EvdevFrameBuilder> frames;
    std::vector<input::RawReport> completed;
    const auto endDevice = [&] {
        if (frames) {
            outcome.overruns += frames->takeOverruns();
        }
    };

    // This limit holds until a line of the format is recognised; the end of the loop then lifts
    // it. Blank lines, plain comments and garbage leave it in place.
    _lines.stopAfter(recognitionBytes);
    while (const auto line = _lines.next()) {
        // An overlong line is not parsed: a default EvemuLine has the kind garbage, so it is
        // counted as skipped.
        const EvemuLine parsed = line->overlong ? EvemuLine{} : parseEvemuLine(line->text);
        switch (parsed.kind) {
        case EvemuLineKind::blank:
        case EvemuLineKind::comment:
            break;
        case EvemuLineKind::header:
        case EvemuLineKind::description:
            recognised = true;
            break;
        case EvemuLineKind::name:
            recognised = true;
            if (eventsSeen) {
                // The description of a further recording: its own device, and
                // no frame carries over.
                endDevice();
                // The overruns must be collected before this, because the count goes away with the
                // builder. The next event then makes a new builder with the raised device number.
                frames.reset();
                eventsSeen = false;
                ++device;
            }
            if (!_delivery.name(device, parsed.name)) {
                ++outcome.skipped;
            }
            break;
        case EvemuLineKind::event:
            recognised = true;
            eventsSeen = true;
            if (!frames) {
                // A recording knows nothing of the buttons held when it began.
                frames.emplace(device, input::EvdevFrameBuilder::ButtonState());
            }
            frames->add(parsed.event.type, parsed.event.code, parsed.event.value, parsed.event.timeMicros, completed);
            for (const input::RawReport& report : completed) {
                if (!_delivery.deliver(report)) {
                    ++outcome.skipped;
                }
            }
            completed.clear();
            break;
        case EvemuLineKind::garbage:
            ++outcome.skipped;
            break;
        }
        if (recognised) {
            _lines.stopAfter(UINT64_MAX);
        }
    }
    endDevice();
    _delivery.flush();
    if (!recognised) {
        outcome.problem = RecordingProblem::notARecording;
    }
    outcome.reports = _delivery.delivered();
    return outcome;
}

} // namespace pelloro::recording

#include "plugin_protocol/WindowOptions.h"

#include <cmath>
#include <utility>

namespace pelloro::plugins {
namespace {

const char* nameOf(TitleBarStyle style)
{
    return style == TitleBarStyle::hidden ? "hidden" : "normal";
}

nlohmann::json sizeJson(const LogicalSize& size)
{
    return {{"width", size.width}, {"height", size.height}};
}

} // namespace

std::variant<WindowOptions, std::string> WindowOptions::parse(const nlohmann::json& args)
{
    WindowOptions options;
    if (args.is_null()) {
        return options;
    }
    if (!args.is_object()) {
        return std::string("the options must be an object");
    }
    const auto has = [&args](const char* key) { return args.contains(key) && !args[key].is_null(); };
    const auto sizeOf = [&args](const char* key) -> std::optional<LogicalSize> {
        const auto& value = args[key];
        if (!value.is_object() || !value.contains("width") || !value.contains("height")
            || !value["width"].is_number() || !value["height"].is_number()) {
            return std::nullopt;
        }
        const double width = value["width"].get<double>();
        const double height = value["height"].get<double>();
        const auto valid = [](double number) {
            return std::isfinite(number) && number >= 0 && number <= maximumLogicalExtent;
        };
        if (!valid(width) || !valid(height)) {
            return std::nullopt;
        }
        return LogicalSize{static_cast<std::int32_t>(std::lround(width)),
                           static_cast<std::int32_t>(std::lround(height))};
    };

    if (has("title")) {
        if (!args["title"].is_string()) {
            return std::string("title must be a text");
        }
        options.title = args["title"].get<std::string>();
    }
    if (has("titleBarStyle")) {
        const auto& style = args["titleBarStyle"];
        if (style == nameOf(TitleBarStyle::normal)) {
            options.titleBarStyle = TitleBarStyle::normal;
        } else if (style == nameOf(TitleBarStyle::hidden)) {
            options.titleBarStyle = TitleBarStyle::hidden;
        } else {
            return std::string("titleBarStyle must be \"normal\" or \"hidden\"");
        }
    }
    if (has("skipTaskbar")) {
        if (!args["skipTaskbar"].is_boolean()) {
            return std::string("skipTaskbar must be true or false");
        }
        options.skipTaskbar = args["skipTaskbar"].get<bool>();
    }
    if (has("backgroundColor")) {
        const auto& color = args["backgroundColor"];
        ArgbColor parsed;
        const std::pair<const char*, std::uint8_t*> channels[] = {
            {"alpha", &parsed.alpha}, {"red", &parsed.red}, {"green", &parsed.green}, {"blue", &parsed.blue}};
        for (const auto& [name, field] : channels) {
            if (!color.is_object() || !color.contains(name) || !color[name].is_number_integer()
                || color[name].get<std::int64_t>() < 0 || color[name].get<std::int64_t>() > 255) {
                return std::string("backgroundColor must hold alpha, red, green and blue, each 0 to 255");
            }
            *field = static_cast<std::uint8_t>(color[name].get<std::int64_t>());
        }
        options.backgroundColor = parsed;
    }
    for (auto [key, field] : {std::pair{"minimumSize", &options.minimumSize}, std::pair{"size", &options.size}}) {
        if (has(key)) {
            *field = sizeOf(key);
            if (!*field) {
                return std::string(key) + " must be {\"width\", \"height\"} with numbers from 0 to 1000000";
            }
        }
    }
    if (has("center")) {
        if (!args["center"].is_boolean()) {
            return std::string("center must be true or false");
        }
        options.center = args["center"].get<bool>();
    }
    return options;
}

nlohmann::json WindowOptions::toJson() const
{
    nlohmann::json json = nlohmann::json::object();
    if (title) {
        json["title"] = *title;
    }
    if (titleBarStyle) {
        json["titleBarStyle"] = nameOf(*titleBarStyle);
    }
    if (skipTaskbar) {
        json["skipTaskbar"] = *skipTaskbar;
    }
    if (backgroundColor) {
        const ArgbColor& color = *backgroundColor;
        json["backgroundColor"] = {
            {"alpha", color.alpha}, {"red", color.red}, {"green", color.green}, {"blue", color.blue}};
    }
    if (minimumSize) {
        json["minimumSize"] = sizeJson(*minimumSize);
    }
    if (size) {
        json["size"] = sizeJson(*size);
    }
    json["center"] = center;
    return json;
}

} // namespace pelloro::plugins

/*
 * Builds a news document and draws the pictures it names. mountSplashpageSamples registers one
 * route for the document and one for each entry of sampleNews. The document is built anew on each
 * request, from that request's Host header, while the pictures are drawn once at mounting and kept
 * in their handlers. Document and routes both number the items from 1, so picture names and routes
 * meet.
 */
#include "splashpage_samples.h"

#include <array>
#include <cstdlib>
#include <cstdint>

#include "metadata_model.h"

namespace devbackend {

namespace {

using Json = nlohmann::json;

// The page's image element gives no size. Set at y 100, a picture of 96 rows ends at 196, above
// the body text at 230.
constexpr int newsPictureWidth = 160;
constexpr int newsPictureHeight = 96;

struct SampleNews {
    const char* headline;
    const char* body;
    std::array<std::uint8_t, 3> colour;
};

// The array size must follow the number of entries: with fewer entries than the size, the rest
// would hold null texts.
constexpr std::array<SampleNews, 3> sampleNews{{
    {"Frost Drakes arrive", "Six new cards join the northern realm. Their breath freezes an enemy card for a turn.",
     {70, 130, 200}},
    {"League season two", "The second season starts on Monday. Climb the ranks before Sunday night for the gold chest.",
     {200, 150, 40}},
    {"Double gems weekend", "Every gem pack holds twice the gems until the weekend ends. Treat your deck to a booster.",
     {170, 60, 90}},
}};

// A tinted picture with a darker frame and a light diagonal, so a misplaced one is easy to see.
std::string newsPng(const std::array<std::uint8_t, 3>& colour) {
    // Four bytes a pixel, row by row from the top: 160 * 96 * 4 = 61440 bytes.
    std::string pixels;
    for (int y = 0; y < newsPictureHeight; ++y) {
        for (int x = 0; x < newsPictureWidth; ++x) {
            const bool frame = x < 2 || y < 2 || x >= newsPictureWidth - 2 || y >= newsPictureHeight - 2;
            // Multiplying before the integer division keeps the slope: at x 80 it gives 48, so
            // rows 47 to 49 are light.
            const bool diagonal = std::abs(x * newsPictureHeight / newsPictureWidth - y) < 2;
            for (std::uint8_t channel : colour) {
                // The frame wins over the diagonal. A channel of 200 becomes 100 on the frame, 227
                // on the diagonal and stays 200 elsewhere, so the result fits a byte.
                const int shade = frame ? channel / 2 : diagonal ? channel + (255 - channel) / 2 : channel;
                pixels.push_back(static_cast<char>(shade));
            }
            pixels.push_back('\xff');
        }
    }
    return pngImage(newsPictureWidth, newsPictureHeight, pixels);
}

Json textElement(const char* text, int y, int width, int height, int size, const char* colour) {
    return {{"type", "text"}, {"x", 0},     {"y", y},        {"width", width}, {"height", height},
            {"text", text},   {"font", "sans"}, {"size", size}, {"color", colour}};
}

}  // namespace

Json splashpageSample(const std::string& host) {
    Json news = Json::array();
    for (std::size_t i = 0; i < sampleNews.size(); ++i) {
        const SampleNews& item = sampleNews[i];
        const std::string number = std::to_string(i + 1);
        news.push_back(
            {{"link", "https://" + host + "/news/" + number},
             {"elements",
              {textElement(item.headline, 0, 280, 80, 30, "#1c1c1c"),
               {{"type", "image"}, {"x", 0}, {"y", 100}, {"src", "http://" + host + "/splashpage/news" + number + ".png"}},
               textElement(item.body, 230, 500, 200, 22, "3a3a3a")}}});
    }
    return {{"location", "Kestrune Bay"},
            {"teasers",
             {{{"image", "teaser_arena.png"},
               {"label", "Arena"},
               {"id", 1},
               {"link", "https://" + host + "/teasers/arena"},
               {"appstorelinkk", "market://details?id=kestrune.arena"}},
              {{"image", "teaser_quests.png"},
               {"label", "Quests"},
               {"id", 2},
               {"link", "https://" + host + "/teasers/quests"},
               {"appstorelinkk", "market://details?id=kestrune.quests"}}}},
            {"news", news}};
}

void mountSplashpageSamples(httplib::Server& http) {
    http.Get("/splashpage/splashpage.json", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(splashpageSample(req.get_header_value("Host")).dump(), "application/json");
    });
    for (std::size_t i = 0; i < sampleNews.size(); ++i) {
        // Each handler owns its finished PNG, so a request only copies bytes out and draws
        // nothing.
        http.Get("/splashpage/news" + std::to_string(i + 1) + ".png",
                 [png = newsPng(sampleNews[i].colour)](const httplib::Request&, httplib::Response& res) {
                     res.set_content(png, "image/png");
                 });
    }
}

}  // namespace devbackend

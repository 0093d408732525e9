/*
 * Builds the banner list for an account and serves the pictures that the list names. Both halves
 * read the same sampleBanners table, so a name in an answer has a matching route once
 * mountPromotionImages has run. The time window hangs on `promotionsSince` in the account, which
 * the first request sets and later ones only read.
 */
#include "promotion_samples.h"

#include <array>
#include <cstdint>

#include "command_support.h"
#include "metadata_model.h"
#include "picture_list.h"

namespace devbackend {

namespace {

// `picture` is used both in the announced name and in the served path; `colour` holds red, green
// and blue.
struct SampleBanner {
    const char* picture;
    const char* redirect;
    const char* redirectType;
    std::array<std::uint8_t, 3> colour;
};

const std::array<SampleBanner, 2> sampleBanners = {{
    {"promo_gemshop", "ui.screens.overlays.premiumshop", "overlay", {180, 120, 30}},
    {"promo_questmap", "scenes.map2", "screen", {40, 130, 80}},
}};

// The pictures are 64 × 20 pixels, shown in a box of 320 × 100 content units.
constexpr int bannerWidth = 64;
constexpr int bannerHeight = 20;
// The box in pixels at four to a unit: 320 × 4 = 1280 and 100 × 4 = 400.
constexpr const char* bannerBox = "?w=1280&h=400";

std::string bannerPictureName(const std::string& host, const SampleBanner& banner) {
    return "remoteAsset://" + host + "/promotions/" + banner.picture + ".png" + bannerBox;
}

// The banner's colour with a darker frame and a lighter band across its middle.
std::string bannerPng(const std::array<std::uint8_t, 3>& colour) {
    std::string pixels;
    for (int y = 0; y < bannerHeight; ++y) {
        for (int x = 0; x < bannerWidth; ++x) {
            const bool frame = x == 0 || y == 0 || x == bannerWidth - 1 || y == bannerHeight - 1;
            // With a height of 20 this covers rows 8 to 11.
            const bool band = y >= bannerHeight / 2 - 2 && y <= bannerHeight / 2 + 1;
            for (std::uint8_t channel : colour) {
                // The frame takes precedence where the band meets it. A channel of 180 becomes 90
                // in the frame, 180 + 75 / 2 = 217 in the band and stays 180 elsewhere.
                const int shade = frame ? channel / 2 : band ? channel + (255 - channel) / 2 : channel;
                pixels.push_back(static_cast<char>(shade));
            }
            // The fourth byte of each pixel is alpha, fully opaque. The whole picture takes 64 ×
            // 20 × 4 = 5120 bytes, well within the limit of pngImage.
            pixels.push_back('\xff');
        }
    }
    return pngImage(bannerWidth, bannerHeight, pixels);
}

}  // namespace

Json runningBanners(Json& account, const std::string& host, long long now, const Json& config) {
    // Set before the config is looked at, so the hour also runs while the banners are switched
    // off.
    if (!account.contains("promotionsSince")) account["promotionsSince"] = now;
    const long long end = account.value("promotionsSince", now) + promotionSeconds;
    Json banners = Json::array();
    // The end itself is excluded: with a first request at 1000 the banners show up to 4599, and at
    // 4600 the list is empty.
    if (!config.value("promotions", true) || now >= end) return banners;
    for (const SampleBanner& banner : sampleBanners) {
        // `timeout` is the moment the banners end, not the seconds left.
        banners.push_back({{"image", bannerPictureName(host, banner)},
                           {"timeout", end},
                           {"redirect", banner.redirect},
                           {"redirectType", banner.redirectType},
                           {"redirectParams", Json::object()}});
    }
    return banners;
}

Json promotionsAnswer(Json& account, const std::string& host, long long now, const Json& config) {
    return Json::array({message("promotions", {{"banners", runningBanners(account, host, now, config)}, {"modifiers", Json::object()}})});
}

void mountPromotionImages(httplib::Server& http) {
    for (const SampleBanner& banner : sampleBanners) {
        const std::string pattern = std::string("/promotions/") + banner.picture + "@[124]\\.png";
        // The fallback picture is drawn once at mounting and kept in the handler; a painted file
        // takes precedence on each request.
        http.Get(pattern, [png = bannerPng(banner.colour)](const httplib::Request& req, httplib::Response& res) {
            res.set_content(pictureFile(req.path).value_or(png), "image/png");
        });
    }
}

}  // namespace devbackend

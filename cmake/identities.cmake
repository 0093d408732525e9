# Build configuration of the client: the skin, the build kind, and the identities and addresses
# that are chosen per build. This is the one place they are set; the code reads them from the
# generated header build_flags.h.
if(GAME_SKIN STREQUAL "Kestrune")
  set(GAME_FLAG_KESTRUNE true)
else()
  set(GAME_FLAG_KESTRUNE false)
endif()
if(GAME_BUILD_KIND STREQUAL "release")
  set(GAME_FLAG_RELEASE true)
else()
  set(GAME_FLAG_RELEASE false)
endif()

# Identities of the two games with the store, push, social-network, help-desk and billing
# services, and their backend addresses. Backend addresses use https and end in "/".
set(GAME_ZO_BUNDLE_ID "net.pellux.zorvane" CACHE STRING "Zorvane store bundle id and Google Play package")
set(GAME_ZO_APPLE_APP_ID "612345001" CACHE STRING "Zorvane App Store id")
set(GAME_ZO_WINDOWS_PRODUCT_ID "60cc80bb-768c-4efb-946a-894d2b3c9c3b" CACHE STRING "Zorvane Windows store product id")
set(GAME_ZO_GCM_SENDER "410000000101" CACHE STRING "Zorvane Android push sender and game-services id")
set(GAME_ZO_FACEBOOK_APP_ID "140000000000101" CACHE STRING "Zorvane social-network app id")
set(GAME_ZO_BILLING_KEY "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAuaYzFRYCtKQH7XyzOhu9AXCjiWOdWklSIwLSAFF5qFLg4aUwtPn1Xy7V1mcF9/4N2KZv7+yb/vH04nkG41rd++HDdq6v1HHbfAyakOGW3rBi9g1QJ/oAVVeCubsvGN4CdfcsA8zN0zYQDyeXV15ztxSl0hKa3ba6b+sCLj2EnMKkxSHbS+rsUy/UKdHr1ND+IgVIWWJLPBuxPi7RU/KgLmeLM1oog4Kc9Rd6mdSS5Llwj22GhjEm8NpkTMejEfW+00NrJc3K0j++XwkoALfi1hh+zR+8h7wr4/xczg8uopJxvZg+upXxIB/O02pEdU+8nnkXRxw1EACgdSFvlhg98QIDAQAB" CACHE STRING "Zorvane Google Play billing public key")
set(GAME_ZO_HELPSHIFT_APP_KEY "5b44d2bbc51cd11ae64dfd502bbd9521" CACHE STRING "Zorvane help-desk key")
set(GAME_ZO_HELPSHIFT_URL "https://support.zorvane.example.net/" CACHE STRING "Zorvane help-desk page")
set(GAME_ZO_HELPSHIFT_IOS "zorvane_platform_20140312091503-6df4c990ca8c67296df4c" CACHE STRING "Zorvane help-desk iOS app id")
set(GAME_ZO_HELPSHIFT_ANDROID "zorvane_platform_20140312091507-3677bbcfe60140363677b" CACHE STRING "Zorvane help-desk Android app id")
set(GAME_ZO_STAGING_URL "https://staging.zorvane.example.net/api/" CACHE STRING "Zorvane staging backend")
set(GAME_ZO_LIVE_URL "https://live.zorvane.example.net/api/" CACHE STRING "Zorvane live backend")

set(GAME_KS_BUNDLE_ID "net.pellux.kestrune" CACHE STRING "Kestrune store bundle id and Google Play package")
set(GAME_KS_APPLE_APP_ID "612345002" CACHE STRING "Kestrune App Store id")
set(GAME_KS_WINDOWS_PRODUCT_ID "25064046-afde-4419-bcd2-1f0177c2e533" CACHE STRING "Kestrune Windows store product id")
set(GAME_KS_GCM_SENDER "410000000202" CACHE STRING "Kestrune Android push sender and game-services id")
set(GAME_KS_FACEBOOK_APP_ID "140000000000202" CACHE STRING "Kestrune social-network app id")
set(GAME_KS_BILLING_KEY "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAp+39zSV1KCVUpmOUIdufvJdkqKyPi1aEvMhriDpnAQ8rk3PIooK+3VfFDXknTsUuWtSew7j5Z56x31d60akWruFVFk3USTheVV/qvY1+e6hI6wvfTFqp8VrsXoxZrbbehZ/esesPG2P91PpsujIbKcehzC+vbpxrCyF3igj4MAsZNRWX7ST/bMjlVcd+jg/UakLpzByzOEFf0+oCv45hiBZnYHejgVTarPhnYw7Raa5OriKdcFgp9vG+ikPYm74Y5Qo/Hq4pH8oPdah66fIzoIxUOJjbFuoCflf1isHtLHSrJYQuCrvaPUGLqhnFdK2Q8nGXRlU4Jh85IdVpLj9Y8wIDAQAB" CACHE STRING "Kestrune Google Play billing public key")
set(GAME_KS_HELPSHIFT_APP_KEY "9fa0947f36ee287fb0bed8ade59a32bf" CACHE STRING "Kestrune help-desk key")
set(GAME_KS_HELPSHIFT_URL "https://support.kestrune.example.net/" CACHE STRING "Kestrune help-desk page")
set(GAME_KS_HELPSHIFT_IOS "kestrune_platform_20140312091503-5b74fad9c735bdf85b74" CACHE STRING "Kestrune help-desk iOS app id")
set(GAME_KS_HELPSHIFT_ANDROID "kestrune_platform_20140312091507-4c08e4d70945d2394c08" CACHE STRING "Kestrune help-desk Android app id")
set(GAME_KS_STAGING_URL "https://staging.kestrune.example.net/api/" CACHE STRING "Kestrune staging backend")
set(GAME_KS_LIVE_URL "https://live.kestrune.example.net/api/" CACHE STRING "Kestrune live backend")

set(GAME_HELPSHIFT_DOMAIN "pellux.helpdesk.example.net" CACHE STRING "Help-desk service host, the same for both games")
set(GAME_APP_STORE_HOST "apps.apple.com" CACHE STRING "Host of the iOS store's review links (iOS 7 and later)")
set(GAME_OLD_APP_STORE_HOST "itunes.apple.com" CACHE STRING "Host of the iOS store's review links before iOS 7")
set(GAME_WINDOWS_STORE_HOST "www.windowsphone.com" CACHE STRING "Host of the Windows Phone store's links")
set(GAME_BUILD_SERVICE_APP_ID "fd7deecbfb37f1748e1232b2e8dcbc7c" CACHE STRING "The build service's identifier of the project")
set(GAME_PLACEHOLDER_PACKAGE_ID "net.pellux.placeholder" CACHE STRING "Placeholder package id of the content configuration")
set(GAME_SHOP_REQUEST_KEY "kq7Vt2mXr9a" CACHE STRING "Request key of the shop-info record (11 characters), shared with the backend")
set(GAME_SHOP_HASH_KEY "b6Qe1xZp84LcWn0sRk3YhT9uFd7Gm2Va" CACHE STRING "HMAC-SHA512 key of the shop-info record hash, shared with the backend")

# Analytics service (event sender and user service) of both games, and the mobile social-network
# site with the redirect address of its dialogs. Addresses end in "/".
set(GAME_TRACKING_LIVE_URL "https://analytics.pellux.example.net/" CACHE STRING "Live analytics service")
set(GAME_TRACKING_STAGING_URL "https://analytics-staging.pellux.example.net/" CACHE STRING "Staging analytics service")
set(GAME_SOCIAL_SITE_URL "https://m.facebook.com/" CACHE STRING "Mobile social-network site of the web-popup dialogs")
set(GAME_SOCIAL_REDIRECT_URL "https://www.facebook.com/connect/login_success.html" CACHE STRING "Success redirect of the social-network dialogs")

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_flags.h.in ${CMAKE_BINARY_DIR}/generated/build_flags.h @ONLY)

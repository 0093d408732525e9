// Sample backend data for feeding screens without a backend: one record whose entries have the
// shapes of the messages the backend client dispatches (those with `_type`) and of the records
// the promotion, card-set and social code reads. The ids are those of the local backend's game
// data (card templates "ct<n>", quests "q<region>_<n>"); names and texts are placeholders.
#pragma once

#include "qvlib/value.h"

namespace server::server_test_data {

// Keys: `promoPopup`, `sets`, `facebook_friend_queststatus`, `facebook_error`, `facebook_reward`,
// `finished_facebook_requests`, `facebook_request_list`.
Value get();

}  // namespace server::server_test_data

#include "game/states/update_user.h"

namespace game::states {

std::shared_ptr<UpdateUser> UpdateUser::create() { return std::make_shared<UpdateUser>(); }

std::string UpdateUser::getName() const { return "UPDATE_USER"; }

}  // namespace game::states

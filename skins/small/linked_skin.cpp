#include "skins/small/skin.h"

// In a file of its own, so that a program that names its skins can link more than one.
const skins::Skin& skins::get_linked_skin() {
    return small::skin;
}

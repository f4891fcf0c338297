#pragma once

// The shares of `add_vehicles`, each defined beside its kinds.
namespace qx {

class Catalog;

void add_police_cars(Catalog& catalog);
void add_troop_carriers(Catalog& catalog);
void add_ambulance(Catalog& catalog);
void add_armour(Catalog& catalog);
void add_raider_van(Catalog& catalog);
void add_chinook(Catalog& catalog);
void add_boarding_button(Catalog& catalog);
void add_helicopter(Catalog& catalog);
void add_helicopter_guard(Catalog& catalog);
void add_civil_cars(Catalog& catalog);
void add_roadside(Catalog& catalog);

}  // namespace qx

#pragma once

namespace qx {

class Catalog;

/// All vehicles and aircraft, and the traffic.
void add_vehicles(Catalog& catalog);

// Its shares, each defined beside its kinds.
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

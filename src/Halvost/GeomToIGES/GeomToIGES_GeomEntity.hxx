// The settings shared by the translators of geometry of space into IGES
// entities: the model the entities are made for and the unit, the length
// of one file unit in the system's length unit.  Every length a translator
// writes (coordinates, radii, distances, translations) is the system value
// divided by the unit; parameters, knots, weights, angles and directions
// are written unchanged.
//
// A default translator has a null model and the unit 1.  SetModel takes the
// unit from the model's global section (a null model leaves the unit as it
// is).  Translators made from another one take over its model and unit.
#ifndef GeomToIGES_GeomEntity_HeaderFile
#define GeomToIGES_GeomEntity_HeaderFile

#include <GeomToIGES_ModelUnit.hxx>

class GeomToIGES_GeomEntity : public GeomToIGES_ModelUnit<1>
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomEntity() = default;
};

#endif

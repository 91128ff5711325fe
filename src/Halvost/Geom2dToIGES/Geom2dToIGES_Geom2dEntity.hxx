// The settings shared by the translators of 2D geometry into IGES
// entities: the model the entities are made for and its unit.  2D objects
// live in a parameter space, so none of the 2D translations scales by the
// unit: it is stored and returned only.  A default translator has a null
// model and the unit 0; SetModel takes the unit from the model's global
// section (a null model leaves the unit as it is).
#ifndef Geom2dToIGES_Geom2dEntity_HeaderFile
#define Geom2dToIGES_Geom2dEntity_HeaderFile

#include <GeomToIGES_ModelUnit.hxx>

class Geom2dToIGES_Geom2dEntity : public GeomToIGES_ModelUnit<0>
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dToIGES_Geom2dEntity() = default;
};

#endif

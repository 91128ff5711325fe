// The settings shared by the translators of geometry into IGES entities:
// the model the entities are made for and the unit, the length of one file
// unit in the system's length unit.  Every length a translator writes
// (coordinates, radii, distances, translations) is the system value divided
// by the unit; parameters, knots, weights, angles and directions are
// written unchanged.
//
// A default translator has a null model and the unit 1.  SetModel takes the
// unit from the model's global section (a null model leaves the unit as it
// is).  Translators made from another one take over its model and unit.
#ifndef GeomToIGES_GeomEntity_HeaderFile
#define GeomToIGES_GeomEntity_HeaderFile

#include <IGESData_IGESModel.hxx>

class GeomToIGES_GeomEntity
{
public:
  DEFINE_STANDARD_ALLOC

  GeomToIGES_GeomEntity() = default;
  GeomToIGES_GeomEntity(const GeomToIGES_GeomEntity& theOther) = default;
  GeomToIGES_GeomEntity& operator=(const GeomToIGES_GeomEntity& theOther) = default;

  Standard_EXPORT void SetModel(const Handle(IGESData_IGESModel)& theModel);
  const Handle(IGESData_IGESModel)& GetModel() const { return myModel; }

  void          SetUnit(const Standard_Real theUnit) { myUnit = theUnit; }
  Standard_Real GetUnit() const { return myUnit; }

private:
  Handle(IGESData_IGESModel) myModel;
  Standard_Real              myUnit = 1.0;
};

#endif

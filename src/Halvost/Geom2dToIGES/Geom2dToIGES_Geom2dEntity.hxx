// The settings shared by the translators of 2D geometry into IGES
// entities: the model the entities are made for and its unit.  2D objects
// live in a parameter space, so none of the 2D translations scales by the
// unit: it is stored and returned only.  A default translator has a null
// model and the unit 0; SetModel takes the unit from the model's global
// section (a null model leaves the unit as it is).
#ifndef Geom2dToIGES_Geom2dEntity_HeaderFile
#define Geom2dToIGES_Geom2dEntity_HeaderFile

#include <IGESData_IGESModel.hxx>

class Geom2dToIGES_Geom2dEntity
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dToIGES_Geom2dEntity() = default;
  Geom2dToIGES_Geom2dEntity(const Geom2dToIGES_Geom2dEntity& theOther) = default;
  Geom2dToIGES_Geom2dEntity& operator=(const Geom2dToIGES_Geom2dEntity& theOther) = default;

  Standard_EXPORT void SetModel(const Handle(IGESData_IGESModel)& theModel);
  const Handle(IGESData_IGESModel)& GetModel() const { return myModel; }

  void          SetUnit(const Standard_Real theUnit) { myUnit = theUnit; }
  Standard_Real GetUnit() const { return myUnit; }

private:
  Handle(IGESData_IGESModel) myModel;
  Standard_Real              myUnit = 0.0;
};

#endif

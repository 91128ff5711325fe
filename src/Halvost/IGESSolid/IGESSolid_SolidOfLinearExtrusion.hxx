// Solid of linear extrusion (type 164, form 0): a closed curve swept along
// a direction (stored as given) over a length.
#ifndef IGESSolid_SolidOfLinearExtrusion_HeaderFile
#define IGESSolid_SolidOfLinearExtrusion_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SolidOfLinearExtrusion, IGESData_IGESEntity)

class IGESSolid_SolidOfLinearExtrusion : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_SolidOfLinearExtrusion();

  // Stores the values unchanged; type 164, form 0.
  Standard_EXPORT void
  Init(const Handle(IGESData_IGESEntity)& theCurve, const Standard_Real theLength, const gp_XYZ& theDirection);

  const Handle(IGESData_IGESEntity)& Curve() const { return myCurve; }
  Standard_Real                      ExtrusionLength() const { return myLength; }

  // The direction as stored, not normalised (possibly null).
  const gp_XYZ& StoredExtrusionDirection() const { return myDirection; }
  // The direction normalised (a null vector raises
  // Standard_ConstructionError); moved by the linear part of the entity's
  // own transformation, then normalised.
  Standard_EXPORT gp_Dir ExtrusionDirection() const;
  Standard_EXPORT gp_Dir TransformedExtrusionDirection() const;

  DEFINE_STANDARD_RTTI(IGESSolid_SolidOfLinearExtrusion)

private:
  Handle(IGESData_IGESEntity) myCurve;
  Standard_Real               myLength;
  gp_XYZ                      myDirection;
};

#endif

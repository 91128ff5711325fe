// Offset surface (type 140, form 0): a surface offset by a distance along
// its normal, with the offset indicator vector that tells the side.
#ifndef IGESGeom_OffsetSurface_HeaderFile
#define IGESGeom_OffsetSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_OffsetSurface, IGESData_IGESEntity)

class IGESGeom_OffsetSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_OffsetSurface();

  // Stores the values as given; sets type 140, form 0.
  Standard_EXPORT void
  Init(const gp_XYZ& theIndicator, const Standard_Real theDistance, const Handle(IGESData_IGESEntity)& theSurface);

  gp_Vec OffsetIndicator() const { return gp_Vec(myIndicator); }
  // The indicator moved by the linear part of the entity's location (not
  // normalised); as stored without transformation.
  Standard_EXPORT gp_Vec             TransformedOffsetIndicator() const;
  Standard_Real                      Distance() const noexcept { return myDistance; }
  const Handle(IGESData_IGESEntity)& Surface() const noexcept { return mySurface; }

  DEFINE_STANDARD_RTTI(IGESGeom_OffsetSurface)

private:
  gp_XYZ                      myIndicator;
  Standard_Real               myDistance;
  Handle(IGESData_IGESEntity) mySurface;
};

#endif

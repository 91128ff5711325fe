// Plane surface (type 190): a location point and a normal direction (point
// and direction entities), with an optional reference direction that fixes
// the parametrisation (form 1; form 0 without it).
#ifndef IGESSolid_PlaneSurface_HeaderFile
#define IGESSolid_PlaneSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_PlaneSurface, IGESData_IGESEntity)

class IGESSolid_PlaneSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_PlaneSurface();

  // Stores the values unchanged; type 190, form 1 when the reference
  // direction is given (parametrised), else 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Point)&     thePoint,
                            const Handle(IGESGeom_Direction)& theNormal,
                            const Handle(IGESGeom_Direction)& theRefDir);

  const Handle(IGESGeom_Point)&     LocationPoint() const { return myPoint; }
  const Handle(IGESGeom_Direction)& Normal() const { return myNormal; }
  const Handle(IGESGeom_Direction)& ReferenceDir() const { return myRefDir; }
  // True when the reference direction is given (it does not look at the
  // form number).
  Standard_Boolean IsParametrised() const { return !myRefDir.IsNull(); }

  DEFINE_STANDARD_RTTI(IGESSolid_PlaneSurface)

private:
  Handle(IGESGeom_Point)     myPoint;
  Handle(IGESGeom_Direction) myNormal;
  Handle(IGESGeom_Direction) myRefDir;
};

#endif

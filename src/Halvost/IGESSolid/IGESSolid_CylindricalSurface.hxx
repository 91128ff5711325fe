// Right circular cylindrical surface (type 192): a point on the axis, the
// axis direction, the radius and an optional reference direction (form 1
// when given, else 0).
#ifndef IGESSolid_CylindricalSurface_HeaderFile
#define IGESSolid_CylindricalSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_CylindricalSurface, IGESData_IGESEntity)

class IGESSolid_CylindricalSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_CylindricalSurface();

  // Stores the values unchanged; type 192, form 1 when the reference
  // direction is given (parametrised), else 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Point)&     thePoint,
                            const Handle(IGESGeom_Direction)& theAxis,
                            const Standard_Real               theRadius,
                            const Handle(IGESGeom_Direction)& theRefDir);

  const Handle(IGESGeom_Point)&     LocationPoint() const { return myPoint; }
  const Handle(IGESGeom_Direction)& Axis() const { return myAxis; }
  Standard_Real                     Radius() const { return myRadius; }
  const Handle(IGESGeom_Direction)& ReferenceDir() const { return myRefDir; }
  // True when the reference direction is given (it does not look at the
  // form number).
  Standard_Boolean IsParametrised() const { return !myRefDir.IsNull(); }

  DEFINE_STANDARD_RTTI(IGESSolid_CylindricalSurface)

private:
  Handle(IGESGeom_Point)     myPoint;
  Handle(IGESGeom_Direction) myAxis;
  Standard_Real              myRadius;
  Handle(IGESGeom_Direction) myRefDir;
};

#endif

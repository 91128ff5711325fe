// Right circular conical surface (type 194): a point on the axis, the axis
// direction, the radius at that point, the semi-angle in degrees and an
// optional reference direction (form 1 when given, else 0).
#ifndef IGESSolid_ConicalSurface_HeaderFile
#define IGESSolid_ConicalSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_ConicalSurface, IGESData_IGESEntity)

class IGESSolid_ConicalSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_ConicalSurface();

  // Stores the values unchanged; type 194, form 1 when the reference
  // direction is given (parametrised), else 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Point)&     thePoint,
                            const Handle(IGESGeom_Direction)& theAxis,
                            const Standard_Real               theRadius,
                            const Standard_Real               theSemiAngle,
                            const Handle(IGESGeom_Direction)& theRefDir);

  const Handle(IGESGeom_Point)&     LocationPoint() const { return myPoint; }
  const Handle(IGESGeom_Direction)& Axis() const { return myAxis; }
  Standard_Real                     Radius() const { return myRadius; }
  // In degrees, as in the file.
  Standard_Real                     SemiAngle() const { return mySemiAngle; }
  const Handle(IGESGeom_Direction)& ReferenceDir() const { return myRefDir; }
  // True when the reference direction is given (it does not look at the
  // form number).
  Standard_Boolean IsParametrised() const { return !myRefDir.IsNull(); }

  DEFINE_STANDARD_RTTI(IGESSolid_ConicalSurface)

private:
  Handle(IGESGeom_Point)     myPoint;
  Handle(IGESGeom_Direction) myAxis;
  Standard_Real              myRadius;
  Standard_Real              mySemiAngle;
  Handle(IGESGeom_Direction) myRefDir;
};

#endif

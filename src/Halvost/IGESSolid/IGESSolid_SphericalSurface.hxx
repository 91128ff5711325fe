// Spherical surface (type 196): the centre, the radius and, for a
// parametrised surface (form 1), an axis and a reference direction.
#ifndef IGESSolid_SphericalSurface_HeaderFile
#define IGESSolid_SphericalSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SphericalSurface, IGESData_IGESEntity)

class IGESSolid_SphericalSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_SphericalSurface();

  // Stores the values unchanged; type 196, form 1 when the reference
  // direction is given (parametrised), else 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Point)&     theCenter,
                            const Standard_Real               theRadius,
                            const Handle(IGESGeom_Direction)& theAxis,
                            const Handle(IGESGeom_Direction)& theRefDir);

  const Handle(IGESGeom_Point)&     Center() const { return myCenter; }
  Standard_Real                     Radius() const { return myRadius; }
  const Handle(IGESGeom_Direction)& Axis() const { return myAxis; }

  // The centre's coordinates moved by this entity's own transformation
  // (not by the point entity's); a null centre is taken as the origin.
  Standard_EXPORT gp_Pnt            TransformedCenter() const;
  const Handle(IGESGeom_Direction)& ReferenceDir() const { return myRefDir; }
  // True when the reference direction is given (it does not look at the
  // form number).
  Standard_Boolean IsParametrised() const { return !myRefDir.IsNull(); }

  DEFINE_STANDARD_RTTI(IGESSolid_SphericalSurface)

private:
  Handle(IGESGeom_Point)     myCenter;
  Standard_Real              myRadius;
  Handle(IGESGeom_Direction) myAxis;
  Handle(IGESGeom_Direction) myRefDir;
};

#endif

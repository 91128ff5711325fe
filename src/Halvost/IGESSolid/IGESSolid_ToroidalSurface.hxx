// Toroidal surface (type 198): the centre, the axis direction, the major
// and minor radii and an optional reference direction (form 1 when given,
// else 0).
#ifndef IGESSolid_ToroidalSurface_HeaderFile
#define IGESSolid_ToroidalSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Point.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_ToroidalSurface, IGESData_IGESEntity)

class IGESSolid_ToroidalSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESSolid_ToroidalSurface();

  // Stores the values unchanged; type 198, form 1 when the reference
  // direction is given (parametrised), else 0.
  Standard_EXPORT void Init(const Handle(IGESGeom_Point)&     theCenter,
                            const Handle(IGESGeom_Direction)& theAxis,
                            const Standard_Real               theMajorRadius,
                            const Standard_Real               theMinorRadius,
                            const Handle(IGESGeom_Direction)& theRefDir);

  const Handle(IGESGeom_Point)&     Center() const { return myCenter; }
  const Handle(IGESGeom_Direction)& Axis() const { return myAxis; }
  Standard_Real                     MajorRadius() const { return myMajorRadius; }
  Standard_Real                     MinorRadius() const { return myMinorRadius; }

  // The centre's coordinates moved by this entity's own transformation
  // (not by the point entity's); raises Standard_NullObject without centre.
  Standard_EXPORT gp_Pnt            TransformedCenter() const;
  const Handle(IGESGeom_Direction)& ReferenceDir() const { return myRefDir; }
  // True when the reference direction is given (it does not look at the
  // form number).
  Standard_Boolean IsParametrised() const { return !myRefDir.IsNull(); }

  DEFINE_STANDARD_RTTI(IGESSolid_ToroidalSurface)

private:
  Handle(IGESGeom_Point)     myCenter;
  Handle(IGESGeom_Direction) myAxis;
  Standard_Real              myMajorRadius;
  Standard_Real              myMinorRadius;
  Handle(IGESGeom_Direction) myRefDir;
};

#endif

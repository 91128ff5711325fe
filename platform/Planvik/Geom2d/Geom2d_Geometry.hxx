// Root of the geometric objects of the plane: points, vectors and curves.
//
// Every object can be transformed in place by a similarity of the plane
// (Transform, the only transformation a subclass implements) and copied
// deeply (Copy gives an independent object of the same kind).  Mirror,
// Rotate, Scale and Translate are Transform with the matching gp_Trsf2d; the
// "-ed" forms apply the same to a copy.
#ifndef Geom2d_Geometry_HeaderFile
#define Geom2d_Geometry_HeaderFile

#include <MMgt_TShared.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Geometry, MMgt_TShared)

class Geom2d_Geometry : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // Symmetry about a point, about an axis.
  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  Standard_EXPORT void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle);
  Standard_EXPORT void Scale(const gp_Pnt2d& theP, const Standard_Real theS);
  Standard_EXPORT void Translate(const gp_Vec2d& theV);
  Standard_EXPORT void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);

  // Applies theT to the object in place.
  Standard_EXPORT virtual void Transform(const gp_Trsf2d& theT) = 0;

  // A deep, independent copy of the same kind.
  Standard_EXPORT virtual Handle(Geom2d_Geometry) Copy() const = 0;

  Standard_EXPORT Handle(Geom2d_Geometry) Mirrored(const gp_Pnt2d& theP) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Mirrored(const gp_Ax2d& theA) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Transformed(const gp_Trsf2d& theT) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Translated(const gp_Vec2d& theV) const;
  Standard_EXPORT Handle(Geom2d_Geometry) Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const;

  DEFINE_STANDARD_RTTI(Geom2d_Geometry)
};

#endif

// Root of the geometric objects of space: points, vectors, curves and
// surfaces.
//
// A geometry is shared through handles; Copy gives a new, independent object
// of the same kind.  Its only virtual operations are Transform and Copy, in
// this order (derived classes of the system rely on the slots).  The other
// motions are built on Transform: the in-place forms move this object, the
// -ed forms move a copy and return it.
#ifndef Geom_Geometry_HeaderFile
#define Geom_Geometry_HeaderFile

#include <MMgt_TShared.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(Geom_Geometry, MMgt_TShared)

class Geom_Geometry : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // Applies theT to this object.
  virtual void Transform(const gp_Trsf& theT) = 0;

  // A new object of the same kind, equal to this one and independent of it.
  virtual Handle(Geom_Geometry) Copy() const = 0;

  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  Standard_EXPORT void Translate(const gp_Vec& theV);
  Standard_EXPORT void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2);

  Standard_EXPORT Handle(Geom_Geometry) Mirrored(const gp_Pnt& theP) const;
  Standard_EXPORT Handle(Geom_Geometry) Mirrored(const gp_Ax1& theA1) const;
  Standard_EXPORT Handle(Geom_Geometry) Mirrored(const gp_Ax2& theA2) const;
  Standard_EXPORT Handle(Geom_Geometry) Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const;
  Standard_EXPORT Handle(Geom_Geometry) Scaled(const gp_Pnt& theP, const Standard_Real theS) const;
  Standard_EXPORT Handle(Geom_Geometry) Transformed(const gp_Trsf& theT) const;
  Standard_EXPORT Handle(Geom_Geometry) Translated(const gp_Vec& theV) const;
  Standard_EXPORT Handle(Geom_Geometry) Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const;

  DEFINE_STANDARD_RTTI(Geom_Geometry)
};

#endif

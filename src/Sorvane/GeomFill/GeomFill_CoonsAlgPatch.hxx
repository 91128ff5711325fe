// The bilinearly blended Coons patch of four boundaries, evaluated on
// demand.
//
// Boundary 0 is the side v = vf (corner 0 to 1), 1 the side u = ul (1 to 2),
// 2 the side v = vl (3 to 2) and 3 the side u = uf (0 to 3), with [uf, ul]
// the range of boundary 0 and [vf, vl] that of boundary 1; opposite sides
// must share their range.  Blending law 0 is a function of v, law 1 of u.
// Each corner is the midpoint of the two ends that meet there, computed
// once at construction.  Indices are 0-based and not checked.
#ifndef GeomFill_CoonsAlgPatch_HeaderFile
#define GeomFill_CoonsAlgPatch_HeaderFile

#include <GeomFill_Boundary.hxx>
#include <Law_Function.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_CoonsAlgPatch, MMgt_TShared)

class GeomFill_CoonsAlgPatch : public MMgt_TShared
{
public:
  //! The default laws are linear: 1 at vf to 0 at vl, 0 at uf to 1 at ul.
  Standard_EXPORT GeomFill_CoonsAlgPatch(const Handle(GeomFill_Boundary)& B1, const Handle(GeomFill_Boundary)& B2,
                                         const Handle(GeomFill_Boundary)& B3, const Handle(GeomFill_Boundary)& B4);

  void Func(Handle(Law_Function)& f1, Handle(Law_Function)& f2) const
  {
    f1 = a[0];
    f2 = a[1];
  }
  //! Shares f1 (law of v) and f2 (law of u); the corners stay.
  void SetFunc(const Handle(Law_Function)& f1, const Handle(Law_Function)& f2)
  {
    a[0] = f1;
    a[1] = f2;
  }

  Standard_EXPORT gp_Pnt Value(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT gp_Vec D1U(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT gp_Vec D1V(const Standard_Real U, const Standard_Real V) const;
  Standard_EXPORT gp_Vec DUV(const Standard_Real U, const Standard_Real V) const;

  const gp_Pnt&                    Corner(const Standard_Integer I) const { return c[I]; }
  const Handle(GeomFill_Boundary)& Bound(const Standard_Integer I) const { return bound[I]; }
  const Handle(Law_Function)&      Func(const Standard_Integer I) const { return a[I]; }

  DEFINE_STANDARD_RTTI(GeomFill_CoonsAlgPatch)

private:
  Handle(GeomFill_Boundary) bound[4];
  gp_Pnt                    c[4];
  Handle(Law_Function)      a[2];
};

#endif

// A vertex of the domain of a surface: a point of the parameter plane with
// its orientation on the arc it bounds and its parametric tolerance.
//
// Parameter(C) is the vertex's parameter on the arc C: the projection of
// the point on a line arc, otherwise the end of the arc nearer to the
// point.  Resolution(C) is the parametric tolerance on that arc, the
// tolerance the vertex was given.  IsSame answers true for the same object
// or for vertices whose points are within the larger of their tolerances.
#ifndef Adaptor3d_HVertex_HeaderFile
#define Adaptor3d_HVertex_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <MMgt_TShared.hxx>
#include <TopAbs_Orientation.hxx>
#include <gp_Pnt2d.hxx>

DEFINE_STANDARD_HANDLE(Adaptor3d_HVertex, MMgt_TShared)

class Adaptor3d_HVertex : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Adaptor3d_HVertex();
  Standard_EXPORT Adaptor3d_HVertex(const gp_Pnt2d& theP, const TopAbs_Orientation theOri,
                                    const Standard_Real theResolution);

  Standard_EXPORT virtual gp_Pnt2d           Value();
  Standard_EXPORT virtual Standard_Real      Parameter(const Handle(Adaptor2d_HCurve2d)& theC);
  Standard_EXPORT virtual Standard_Real      Resolution(const Handle(Adaptor2d_HCurve2d)& theC);
  Standard_EXPORT virtual TopAbs_Orientation Orientation();
  Standard_EXPORT virtual Standard_Boolean   IsSame(const Handle(Adaptor3d_HVertex)& theOther);

  DEFINE_STANDARD_RTTI(Adaptor3d_HVertex)

private:
  gp_Pnt2d           myPnt;
  Standard_Real      myTol;
  TopAbs_Orientation myOri;
};

#endif

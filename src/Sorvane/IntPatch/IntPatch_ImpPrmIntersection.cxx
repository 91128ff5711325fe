#include <IntPatch_ImpPrmIntersection.hxx>

IntPatch_ImpPrmIntersection::IntPatch_ImpPrmIntersection()
    : done(Standard_False), empt(Standard_False), myIsStartPnt(Standard_False), myUStart(0.0), myVStart(0.0)
{
}

IntPatch_ImpPrmIntersection::IntPatch_ImpPrmIntersection(const Handle(Adaptor3d_HSurface)& Surf1,
                                                         const Handle(Adaptor3d_TopolTool)& D1,
                                                         const Handle(Adaptor3d_HSurface)& Surf2,
                                                         const Handle(Adaptor3d_TopolTool)& D2,
                                                         const Standard_Real TolArc, const Standard_Real TolTang,
                                                         const Standard_Real Fleche, const Standard_Real Pas)
    : IntPatch_ImpPrmIntersection()
{
  Perform(Surf1, D1, Surf2, D2, TolArc, TolTang, Fleche, Pas);
}

void IntPatch_ImpPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)&, const Handle(Adaptor3d_TopolTool)&,
                                          const Handle(Adaptor3d_HSurface)&, const Handle(Adaptor3d_TopolTool)&,
                                          const Standard_Real, const Standard_Real, const Standard_Real,
                                          const Standard_Real)
{
  done = Standard_False;
  empt = Standard_True;
  slin.Clear();
  spnt.Clear();
}

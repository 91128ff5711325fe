/*
 * Solves for a common point of two parametric surfaces from four starting parameters, then
 * expresses the tangent there in each parameter plane. The solver object is a member used again by
 * every Evaluate call, so its point, direction and tangency flag belong to the latest call.
 */
#include <GeomInt_ThePrmPrmSvSurfacesOfWLApprox.hxx>

#include <Precision.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_FunctionSetRoot.hxx>

GeomInt_ThePrmPrmSvSurfacesOfWLApprox::GeomInt_ThePrmPrmSvSurfacesOfWLApprox(const Handle(Adaptor3d_HSurface)& Surf1,
                                                                             const Handle(Adaptor3d_HSurface)& Surf2)
    : myIntersectionOn2S(Surf1, Surf2, 1e-10)
{
}

GeomInt_ThePrmPrmSvSurfacesOfWLApprox::~GeomInt_ThePrmPrmSvSurfacesOfWLApprox() {}

Standard_Boolean GeomInt_ThePrmPrmSvSurfacesOfWLApprox::Evaluate(Standard_Real& U1, Standard_Real& V1,
                                                                 Standard_Real& U2, Standard_Real& V2, gp_Pnt& P,
                                                                 gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2,
                                                                 Entry& theEntry)
{
  Standard_Real        aBuf[4] = {U1, V1, U2, V2};
  // The array is laid over aBuf, in the order U1, V1, U2, V2, so aBuf has to live as long as
  // aParam.
  TColStd_Array1OfReal aParam(aBuf[0], 1, 4);
  math_FunctionSetRoot aRsnld(myIntersectionOn2S.Function(), 100);
  myIntersectionOn2S.Perform(aParam, aRsnld);
  if (!myIntersectionOn2S.IsDone() || myIntersectionOn2S.IsEmpty())
  {
    return Standard_False;
  }

  const IntSurf_PntOn2S& aPnt = myIntersectionOn2S.Point();
  P                           = aPnt.Value();
  theEntry.Point              = P;
  aPnt.Parameters(U1, V1, U2, V2);
  // Where the surfaces are tangent there is no single direction to read, so the call fails, with
  // the point and the four parameters already updated.
  if (myIntersectionOn2S.IsTangent())
  {
    return Standard_False;
  }

  Tg = gp_Vec(myIntersectionOn2S.Direction());
  Tg.Normalize();
  theEntry.Tg = Tg;

  const IntImp_ZerParFunc& aFunc = myIntersectionOn2S.Function();
  gp_Pnt                   aP;
  gp_Vec                   dU, dV;
  // The derivatives are taken at the solved parameters; the point in aP is not used.
  aFunc.Surface1()->D1(U1, V1, aP, dU, dV);
  if (!TangentInPlane(Tg, dU, dV, Precision::Angular(), Tguv1))
  {
    return Standard_False;
  }
  theEntry.Tg1 = Tguv1;
  aFunc.Surface2()->D1(U2, V2, aP, dU, dV);
  if (!TangentInPlane(Tg, dU, dV, Precision::Angular(), Tguv2))
  {
    return Standard_False;
  }
  theEntry.Tg2 = Tguv2;
  return Standard_True;
}

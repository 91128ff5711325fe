// A point of a curve/surface intersection: the 3D point, its parameters
// (U, V) on the surface and W on the curve, and the transition of the curve.
#ifndef IntCurveSurface_IntersectionPoint_HeaderFile
#define IntCurveSurface_IntersectionPoint_HeaderFile

#include <IntCurveSurface_TransitionOnCurve.hxx>
#include <gp_Pnt.hxx>

class IntCurveSurface_IntersectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  // The point at the origin; the parameters and the transition are set by
  // SetValues.
  IntCurveSurface_IntersectionPoint() noexcept
      : myP(0.0, 0.0, 0.0),
        myUSurf(0.0),
        myVSurf(0.0),
        myUCurv(0.0),
        myTrOnCurv(IntCurveSurface_Tangent)
  {
  }

  IntCurveSurface_IntersectionPoint(const gp_Pnt& P, const Standard_Real USurf, const Standard_Real VSurf,
                                    const Standard_Real UCurv,
                                    const IntCurveSurface_TransitionOnCurve TrCurv) noexcept
      : myP(P),
        myUSurf(USurf),
        myVSurf(VSurf),
        myUCurv(UCurv),
        myTrOnCurv(TrCurv)
  {
  }

  void SetValues(const gp_Pnt& P, const Standard_Real USurf, const Standard_Real VSurf,
                 const Standard_Real UCurv, const IntCurveSurface_TransitionOnCurve TrCurv) noexcept
  {
    myP        = P;
    myUSurf    = USurf;
    myVSurf    = VSurf;
    myUCurv    = UCurv;
    myTrOnCurv = TrCurv;
  }

  void Values(gp_Pnt& P, Standard_Real& USurf, Standard_Real& VSurf, Standard_Real& UCurv,
              IntCurveSurface_TransitionOnCurve& TrCurv) const noexcept
  {
    P      = myP;
    USurf  = myUSurf;
    VSurf  = myVSurf;
    UCurv  = myUCurv;
    TrCurv = myTrOnCurv;
  }

  const gp_Pnt& Pnt() const noexcept { return myP; }
  Standard_Real U() const noexcept { return myUSurf; }
  Standard_Real V() const noexcept { return myVSurf; }
  Standard_Real W() const noexcept { return myUCurv; }

  // Three lines on the standard output.
  Standard_EXPORT void Dump() const;

private:
  gp_Pnt                            myP;
  Standard_Real                     myUSurf;
  Standard_Real                     myVSurf;
  Standard_Real                     myUCurv;
  IntCurveSurface_TransitionOnCurve myTrOnCurv;
};

#endif

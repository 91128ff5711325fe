// Dense checks of the curves of a surface intersection: every 3D curve on
// both surfaces, every parameter curve mapped back onto its 3D curve.
#ifndef GeomInt_IntSSCheck_HeaderFile
#define GeomInt_IntSSCheck_HeaderFile

#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

struct GeomInt_IntSSCheck
{
  // Largest distance of the curves to the surfaces and of the surface
  // points at the parameter curves to the curves; infinite curve ends are
  // sampled over [-theSpan, theSpan].
  double onSurfaces = 0.0;
  double pcurves    = 0.0;

  GeomInt_IntSSCheck(const GeomInt_IntSS& theInt, const Handle(Geom_Surface)& theS1, const Handle(Geom_Surface)& theS2,
                     const double theSpan = 10.0)
  {
    for (int i = 1; i <= theInt.NbLines(); ++i)
    {
      const Handle(Geom_Curve)& aC = theInt.Line(i);
      double                    aF = aC->FirstParameter(), aL = aC->LastParameter();
      if (Precision::IsInfinite(aF))
        aF = -theSpan;
      if (Precision::IsInfinite(aL))
        aL = theSpan;
      for (int k = 0; k <= 60; ++k)
      {
        const double t = aF + (aL - aF) * k / 60.0;
        const gp_Pnt aP = aC->Value(t);
        for (const Handle(Geom_Surface)& aS : {theS1, theS2})
        {
          GeomAPI_ProjectPointOnSurf aProj(aP, aS);
          if (aProj.NbPoints() > 0)
            onSurfaces = std::max(onSurfaces, aProj.LowerDistance());
          else
            onSurfaces = 1e100;
        }
        if (theInt.HasLineOnS1(i))
        {
          const gp_Pnt2d aUV = theInt.LineOnS1(i)->Value(t);
          pcurves            = std::max(pcurves, theS1->Value(aUV.X(), aUV.Y()).Distance(aP));
        }
        if (theInt.HasLineOnS2(i))
        {
          const gp_Pnt2d aUV = theInt.LineOnS2(i)->Value(t);
          pcurves            = std::max(pcurves, theS2->Value(aUV.X(), aUV.Y()).Distance(aP));
        }
      }
    }
  }
};

#endif

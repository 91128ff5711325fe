// The poles and knots of a B-spline surface, read in place (the surface
// outlives it), and where the evaluators of its area element find a
// parameter's span: what the lines and the cells of the areas read.
#ifndef BRepGProp_SplineNet_HeaderFile
#define BRepGProp_SplineNet_HeaderFile

#include <BSplCLib_SpanBasis.hxx>
#include <Geom_BSplineSurface.hxx>

struct BRepGProp_SplineNet
{
  DEFINE_STANDARD_ALLOC

  struct Dir
  {
    int           Degree   = 0;
    bool          Periodic = false;
    const double* Flat     = nullptr;
    int           NbFlat   = 0;

    // The zero-based flat index of the span of theT, brought into the
    // period first (the evaluators' own search).
    int Span(double& theT) const
    {
      const int aLo = Degree, aHi = NbFlat - Degree - 2;
      if (Periodic)
        BSplCLib_LocalBasis::ToPeriod(theT, Flat[aLo], Flat[aHi + 1]);
      return BSplCLib_SpanBasis::LocateSpan(Flat, aLo, aHi, theT);
    }

    // The values and first derivatives of the basis functions of degree
    // P (-1: Degree) of span theJ at theT into theOut (values first).
    template <int P>
    void Basis(const double theT, const int theJ, double* theOut) const
    {
      BSplCLib_SpanBasis::Derivatives<P>(theT, Degree, 1, Flat + theJ - Degree + 1, theOut);
    }
    void Basis(const double theT, const int theJ, double* theOut) const
    {
      switch (Degree)
      {
        case 1:
          return Basis<1>(theT, theJ, theOut);
        case 2:
          return Basis<2>(theT, theJ, theOut);
        case 3:
          return Basis<3>(theT, theJ, theOut);
        case 5:
          return Basis<5>(theT, theJ, theOut);
        case 7:
          return Basis<7>(theT, theJ, theOut);
        default:
          return Basis<-1>(theT, theJ, theOut);
      }
    }
  };

  explicit BRepGProp_SplineNet(const Geom_BSplineSurface& theS)
      : Poles(&theS.Poles()(theS.Poles().LowerRow(), theS.Poles().LowerCol())),
        Weights(theS.Weights() != nullptr ? &(*theS.Weights())(theS.Weights()->LowerRow(), theS.Weights()->LowerCol())
                                          : nullptr),
        NU(theS.NbUPoles()),
        NV(theS.NbVPoles())
  {
    Dirs[0] = {theS.UDegree(), theS.IsUPeriodic(), theS.UKnotSequence().begin(), theS.UKnotSequence().Length()};
    Dirs[1] = {theS.VDegree(), theS.IsVPeriodic(), theS.VKnotSequence().begin(), theS.VKnotSequence().Length()};
  }

  // Pole (i, j), zero-based, taken cyclically (the poles of a span lie
  // within a period of its first), as (w.P, w).
  void Homogeneous(const int theI, const int theJ, double* theOut) const
  {
    const int     aK = (theI < NU ? theI : theI - NU) * NV + (theJ < NV ? theJ : theJ - NV);
    const gp_Pnt& aP = Poles[aK];
    const double  aW = Weights != nullptr ? Weights[aK] : 1.0;
    theOut[0]        = aW * aP.X();
    theOut[1]        = aW * aP.Y();
    theOut[2]        = aW * aP.Z();
    theOut[3]        = aW;
  }

  const gp_Pnt* Poles;
  const double* Weights;
  int           NU, NV;
  Dir           Dirs[2];
};

#endif

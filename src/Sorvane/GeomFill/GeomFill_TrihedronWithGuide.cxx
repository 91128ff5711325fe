/*
 * Gives the guided laws access to their guide and a plain average of their frames, sampled through
 * the virtual D0.
 */
#include <GeomFill_TrihedronWithGuide.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_TrihedronWithGuide, GeomFill_TrihedronLaw)

Handle(Adaptor3d_HCurve) GeomFill_TrihedronWithGuide::Guide() const
{
  return myGuide;
}

void GeomFill_TrihedronWithGuide::sampledMean(const Standard_Real First, const Standard_Real Last,
                                              gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  // The divisor just above 20 keeps samples inside the range: from 0 to 20.001 the step is 1 and
  // the last sample is at 19.
  const Standard_Real aStep = (Last - First) / 20.001;
  ATangent = ANormal = ABiNormal = gp_Vec(0.0, 0.0, 0.0);
  gp_Vec T, N, B;
  for (Standard_Integer i = 1; i <= 20; ++i)
  {
    D0(First + (i - 1) * aStep, T, N, B);
    ATangent += T;
    ANormal += N;
    ABiNormal += B;
  }
  ATangent /= 20.0;
  ANormal /= 20.0;
  ABiNormal /= 20.0;
}

// Adaptors of B-spline geometry that count their evaluations, for the
// benchmarks that report evaluations per item beside the time.
#ifndef bench_counting_adaptors_HeaderFile
#define bench_counting_adaptors_HeaderFile

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>

// Counts the point, first-derivative and second-derivative evaluations of a surface or curve, then
// passes each call to the base adaptor, which computes the result. Code that evaluates through a
// base-class reference still reaches the counters by virtual dispatch. Nothing here resets the
// totals, so the cost of a stretch of work is the difference between two readings.
class CountingSurface : public GeomAdaptor_Surface
{
public:
  // Mutable because the evaluators that raise them are const.
  mutable long NbD0 = 0, NbD1 = 0, NbD2 = 0;

  using GeomAdaptor_Surface::GeomAdaptor_Surface;

  gp_Pnt Value(const double U, const double V) const override
  {
    ++NbD0;
    gp_Pnt aP;
    // The qualified call bypasses the D0 override; an unqualified one would count this point
    // twice.
    GeomAdaptor_Surface::D0(U, V, aP);
    return aP;
  }
  void D0(const double U, const double V, gp_Pnt& P) const override
  {
    ++NbD0;
    GeomAdaptor_Surface::D0(U, V, P);
  }
  void D1(const double U, const double V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V) const override
  {
    ++NbD1;
    GeomAdaptor_Surface::D1(U, V, P, D1U, D1V);
  }
  void D2(const double U, const double V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V,
          gp_Vec& D2UV) const override
  {
    ++NbD2;
    GeomAdaptor_Surface::D2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
  }
};

class CountingCurve : public GeomAdaptor_Curve
{
public:
  mutable long NbD0 = 0, NbD1 = 0, NbD2 = 0;

  using GeomAdaptor_Curve::GeomAdaptor_Curve;

  gp_Pnt Value(const double U) const override
  {
    ++NbD0;
    gp_Pnt aP;
    GeomAdaptor_Curve::D0(U, aP);
    return aP;
  }
  void D0(const double U, gp_Pnt& P) const override
  {
    ++NbD0;
    GeomAdaptor_Curve::D0(U, P);
  }
  void D1(const double U, gp_Pnt& P, gp_Vec& V) const override
  {
    ++NbD1;
    GeomAdaptor_Curve::D1(U, P, V);
  }
  void D2(const double U, gp_Pnt& P, gp_Vec& V1, gp_Vec& V2) const override
  {
    ++NbD2;
    GeomAdaptor_Curve::D2(U, P, V1, V2);
  }
};

#endif

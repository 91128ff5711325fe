// A qualified curve as the callers of the public solvers pass it.
#ifndef Geom2dGcc_QualifiedCurve_HeaderFile
#define Geom2dGcc_QualifiedCurve_HeaderFile

#include <Geom2dGcc_QualifiedCurveT.hxx>

class Geom2dGcc_QualifiedCurve : public Geom2dGcc_QualifiedCurveT<Geom2dGcc_QualifiedCurve>
{
public:
  using Geom2dGcc_QualifiedCurveT<Geom2dGcc_QualifiedCurve>::Geom2dGcc_QualifiedCurveT;
};

#endif

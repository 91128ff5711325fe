// A qualified curve as the public solvers hand it to the geometric and
// iterative solvers.
#ifndef Geom2dGcc_QCurve_HeaderFile
#define Geom2dGcc_QCurve_HeaderFile

#include <Geom2dGcc_QualifiedCurveT.hxx>

class Geom2dGcc_QCurve : public Geom2dGcc_QualifiedCurveT<Geom2dGcc_QCurve>
{
public:
  using Geom2dGcc_QualifiedCurveT<Geom2dGcc_QCurve>::Geom2dGcc_QualifiedCurveT;
};

#endif

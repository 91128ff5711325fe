// The start parameters of a sweep over a curve argument: NbSamples + 1
// evenly spaced values over its range, clipped to [-100000, 100000] so
// that an unbounded curve is searched where the solvers can measure.
#ifndef Geom2dGcc_SweepStarts_HeaderFile
#define Geom2dGcc_SweepStarts_HeaderFile

#include <Geom2dGcc_CurveTool.hxx>

#include <algorithm>

class Geom2dGcc_SweepStarts
{
public:
  explicit Geom2dGcc_SweepStarts(const Geom2dAdaptor_Curve& theC)
      : myFirst(std::max(Geom2dGcc_CurveTool::FirstParameter(theC), -theBound())),
        myNb(Geom2dGcc_CurveTool::NbSamples(theC)),
        myStep((std::min(Geom2dGcc_CurveTool::LastParameter(theC), theBound()) - myFirst) / myNb)
  {
  }

  // Starts are numbered from 0 to NbSteps inclusive.
  Standard_Integer NbSteps() const noexcept { return myNb; }
  Standard_Real    Start(const Standard_Integer theJ) const noexcept { return myFirst + theJ * myStep; }

private:
  static constexpr Standard_Real theBound() noexcept { return 100000.0; }

  Standard_Real    myFirst;
  Standard_Integer myNb;
  Standard_Real    myStep;
};

#endif

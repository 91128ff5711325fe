// What a shape read from a file must be for meshing, measuring and the
// Boolean operations, measured from its geometry alone: the criteria and
// figures of ShapeAnalysis_ShapeValidity (loops, same parameter, true
// distance, joints, parameter gaps, seams, tolerances, closed shells and
// natural bounds), under the names the IGES tests use.
#ifndef IGESControl_ShapeCheck_HeaderFile
#define IGESControl_ShapeCheck_HeaderFile

#include <ShapeAnalysis_ShapeValidity.hxx>

#include <ostream>
#include <string>
#include <vector>

namespace IGESControlShapeCheck
{
using Validity = ShapeAnalysis_ShapeValidity;
using Figures  = Validity::Figures;
using Loop     = Validity::Loop;

constexpr unsigned LoopOrientation  = Validity::LoopOrientation;
constexpr unsigned SameParameter    = Validity::SameParameter;
constexpr unsigned TrueDistance     = Validity::TrueDistance;
constexpr unsigned Joints           = Validity::Joints;
constexpr unsigned Curves3d         = Validity::Curves3d;
constexpr unsigned ParameterCurves  = Validity::ParameterCurves;
constexpr unsigned Seams            = Validity::Seams;
constexpr unsigned ToleranceFloor   = Validity::ToleranceFloor;
constexpr unsigned ToleranceOrder   = Validity::ToleranceOrder;
constexpr unsigned Unmeasured       = Validity::Unmeasured;
constexpr unsigned ParameterGaps    = Validity::ParameterGaps;
constexpr unsigned ShellClosure     = Validity::ShellClosure;
constexpr unsigned ShellOrientation = Validity::ShellOrientation;
constexpr unsigned NaturalBounds    = Validity::NaturalBounds;

inline std::string Names(const unsigned theCriteria)
{
  return Validity::Names(theCriteria);
}

inline std::vector<Loop> MeasureLoops(const TopoDS_Face& theFace)
{
  return Validity::MeasureLoops(theFace);
}

inline double Deviation(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const int theNbSamples = 100)
{
  return Validity::Deviation(theEdge, theFace, theNbSamples);
}

// The figures of theShape; with theLog, a line for each face whose loops
// are judged wrong or open (its number, its surface's type and the areas
// of its loops).
inline Figures Measure(const TopoDS_Shape& theShape, std::ostream* theLog = nullptr)
{
  Validity aCheck;
  aCheck.Perform(theShape, theLog);
  return aCheck.Result();
}
} // namespace IGESControlShapeCheck

#endif

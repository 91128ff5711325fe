// Readable reports of the continuity analyses of two curves or two surfaces.
#ifndef LocalAnalysis_HeaderFile
#define LocalAnalysis_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Macro.hxx>

#include <iosfwd>

class LocalAnalysis_SurfaceContinuity;
class LocalAnalysis_CurveContinuity;

class LocalAnalysis
{
public:
  DEFINE_STANDARD_ALLOC

  //! Writes the continuity status and the measures of the analysed order,
  //! or the reason why the analysis failed.  Orders beyond C2 write nothing.
  Standard_EXPORT static void Dump(const LocalAnalysis_SurfaceContinuity& surfconti, std::ostream& o);
  Standard_EXPORT static void Dump(const LocalAnalysis_CurveContinuity& curvconti, std::ostream& o);
};

#endif

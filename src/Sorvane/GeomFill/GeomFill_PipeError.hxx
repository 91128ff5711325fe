// Why the last evaluation of a trihedron or location law failed.  The
// values are fixed numbers: callers compare them as 0, 2 and 3.
#ifndef GeomFill_PipeError_HeaderFile
#define GeomFill_PipeError_HeaderFile

enum GeomFill_PipeError
{
  GeomFill_LawOk              = 0,
  GeomFill_PlaneMissesGuide   = 2,
  GeomFill_GuideContactFailed = 3
};

#endif

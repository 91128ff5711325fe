// The healing library's algorithm container, reached through one
// process-wide object: AlgoContainer() makes it on first use and gives the
// same object afterwards.  The object keeps no state of its own between
// calls, so sharing it needs no care beyond that of the shapes passed.
#ifndef ShapeAlgo_HeaderFile
#define ShapeAlgo_HeaderFile

#include <ShapeAlgo_AlgoContainer.hxx>

class ShapeAlgo
{
public:
  Standard_EXPORT static const Handle(ShapeAlgo_AlgoContainer)& AlgoContainer();
};

#endif

// The IGES session tools as a whole.
//
// Run starts an interactive IGES session on the standard input: the
// framework's own commands and the IGES commands (IGESSelect_Activator),
// a work session writing plain IGES files through the IGES work library,
// and the prompt "XSTEP-IGES>"; it returns when the input ends or on "x".
//
// WhatIges answers 0, whatever the entity and the graph, and leaves its
// two last arguments as they are.
#ifndef IGESSelect_HeaderFile
#define IGESSelect_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_Graph.hxx>

class IGESSelect
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Run();

  Standard_EXPORT static Standard_Integer WhatIges(const Handle(IGESData_IGESEntity)& theEnt,
                                                   const Interface_Graph&             theGraph,
                                                   Handle(IGESData_IGESEntity)&       theSup,
                                                   Standard_Integer&                  theIndex);
};

#endif

// The dump of a list of texts by the application entities: the list form
// of the entity dumps, each text on a line of its own as "[", the index
// right-aligned in three columns, "]:" and the text between double
// quotation marks ("(undefined)" for an absent one), with one line break
// after the last text.  A level of 0 or below shows only the count.
#ifndef IGESAppli_TextLists_HeaderFile
#define IGESAppli_TextLists_HeaderFile

#include <IGESData_ToolHelpers.hxx>

class IGESAppli_TextLists
{
public:
  // theText(i) gives text i, from 1 to theNb.
  template <class TheText>
  static void Dump(const Handle(Message_Messenger)& theS,
                   const Standard_Integer           theLevel,
                   const Standard_Integer           theNb,
                   TheText&&                        theText)
  {
    Standard_Boolean anItems = Standard_False;
    IGESData_ToolHelpers::DumpList(theS, theLevel, theNb, [&](const Standard_Integer i) {
      anItems = Standard_True;
      theS << "\n[" << Interface_MSG::Blanks(i, 3) << i << "]:";
      IGESData_ToolHelpers::DumpText(theS, theText(i));
    });
    if (anItems)
      theS << "\n";
  }
};

#endif

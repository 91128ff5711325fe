// What the tests of the IGES session tools share: small models built in
// memory or read from small files, the text the default messenger prints,
// and the records of a written file.
#ifndef IGESSelect_TestKit_HeaderFile
#define IGESSelect_TestKit_HeaderFile

#include "../IGESFile/IGESFile_TestFile.hxx"

#include <IFSelect_Selection.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESDraw_View.hxx>
#include <IGESDraw_ViewsVisible.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <Interface_Graph.hxx>
#include <Message.hxx>
#include <Message_PrinterOStream.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace IGESSelectTest
{
// The protocol of IGES files, with every entity package registered.
inline Handle(IGESData_Protocol) Protocol()
{
  static const Handle(IGESSelect_WorkLibrary) THE_LIBRARY = new IGESSelect_WorkLibrary();
  return IGESSelect_WorkLibrary::DefineProtocol();
}

// While it lives, what the default messenger prints goes to Text().
class CapturedOutput
{
public:
  CapturedOutput() : mySaved(Message::DefaultMessenger()->Printer())
  {
    Message::DefaultMessenger()->SetPrinter(new Message_PrinterOStream(myStream));
  }
  ~CapturedOutput() { Message::DefaultMessenger()->SetPrinter(mySaved); }
  CapturedOutput(const CapturedOutput&)            = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  std::string Text() const { return myStream.str(); }

private:
  std::ostringstream      myStream;
  Handle(Message_Printer) mySaved;
};

// A messenger printing into a string.
struct StringMessenger
{
  std::ostringstream        myStream;
  Handle(Message_Messenger) myMessenger = new Message_Messenger(myStream);
  std::string               Text() const { return myStream.str(); }
};

// A model of another norm.
class ForeignModel : public Interface_InterfaceModel
{
public:
  void                             ClearLabels() override {}
  void                             ClearHeader() override {}
  void                             GetFromAnother(const Handle(Interface_InterfaceModel)&) override {}
  Handle(Interface_InterfaceModel) NewEmptyModel() const override { return new ForeignModel(); }
  void DumpHeader(const Handle(Message_Messenger)&, const Standard_Integer) const override {}
  void PrintLabel(const Handle(Standard_Transient)&, const Handle(Message_Messenger)&) const override {}
  void PrintToLog(const Handle(Standard_Transient)&, const Handle(Message_Messenger)&) const override {}
  Handle(TCollection_HAsciiString) StringLabel(const Handle(Standard_Transient)&) const override
  {
    return new TCollection_HAsciiString("?");
  }
};

// A line from theFrom to theTo.
inline Handle(IGESGeom_Line) Line(const gp_XYZ& theFrom, const gp_XYZ& theTo)
{
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
  aLine->Init(theFrom, theTo);
  return aLine;
}

// A model holding theEntities in order.
inline Handle(IGESData_IGESModel) ModelOf(const std::vector<Handle(IGESData_IGESEntity)>& theEntities)
{
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Handle(IGESData_IGESEntity)& anEnt : theEntities)
    aModel->AddEntity(anEnt);
  return aModel;
}

// A selection giving a fixed list.
class GivenList : public IFSelect_Selection
{
public:
  explicit GivenList(const std::vector<Handle(Standard_Transient)>& theList) : myList(theList) {}
  Interface_EntityIterator RootResult(const Interface_Graph&) const override
  {
    Interface_EntityIterator anIter;
    for (const Handle(Standard_Transient)& anEnt : myList)
      anIter.AddItem(anEnt);
    return anIter;
  }
  TCollection_AsciiString Label() const override { return "given list"; }

private:
  std::vector<Handle(Standard_Transient)> myList;
};

// The entities of an iterator, in order.
inline std::vector<Handle(Standard_Transient)> ItemsOf(const Interface_EntityIterator& theIter)
{
  return theIter.Items();
}

// A view numbered theNum.
inline Handle(IGESDraw_View) View(const int theNum)
{
  Handle(IGESDraw_View) aView = new IGESDraw_View();
  aView->Init(theNum, 1.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return aView;
}

// A list of views.
inline Handle(IGESDraw_HArray1OfViewKindEntity) ViewList(const std::vector<Handle(IGESData_ViewKindEntity)>& theViews)
{
  Handle(IGESDraw_HArray1OfViewKindEntity) aList =
    new IGESDraw_HArray1OfViewKindEntity(1, static_cast<Standard_Integer>(theViews.size()));
  for (std::size_t i = 0; i < theViews.size(); ++i)
    aList->SetValue(static_cast<Standard_Integer>(i + 1), theViews[i]);
  return aList;
}

// A drawing of theViews (none when empty), each at the origin.
inline Handle(IGESDraw_Drawing) Drawing(const std::vector<Handle(IGESData_ViewKindEntity)>& theViews)
{
  Handle(IGESDraw_Drawing) aDrawing = new IGESDraw_Drawing();
  if (theViews.empty())
    aDrawing->Init(nullptr, nullptr, nullptr);
  else
  {
    Handle(TColgp_HArray1OfXY) anOrigins = new TColgp_HArray1OfXY(1, static_cast<Standard_Integer>(theViews.size()));
    for (Standard_Integer i = 1; i <= anOrigins->Length(); ++i)
      anOrigins->SetValue(i, gp_XY(0.0, 0.0));
    aDrawing->Init(ViewList(theViews), anOrigins, nullptr);
  }
  return aDrawing;
}

// A line drawn in theView (none when null).
inline Handle(IGESGeom_Line) LineIn(const Handle(IGESData_ViewKindEntity)& theView)
{
  Handle(IGESGeom_Line) aLine = Line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  aLine->InitView(theView);
  return aLine;
}

// Views and drawings, in this order in the model:
//   v1, v2, v3 single views; vv a views-visible list of v1 and v2;
//   d1 a drawing of v1, v2 and v3; d2 a drawing of v2;
//   l1 in v1, l2 in v2, l3 in vv, l4 in no view, l5 in v1, l6 in v3.
// So v1 and v3 belong to d1, and v2 to d2, the last drawing that has it.
struct ViewModel
{
  Handle(IGESDraw_View)         v1 = View(1), v2 = View(2), v3 = View(3);
  Handle(IGESDraw_ViewsVisible) vv = new IGESDraw_ViewsVisible();
  Handle(IGESDraw_Drawing)      d1 = Drawing({v1, v2, v3}), d2 = Drawing({v2});
  Handle(IGESGeom_Line)         l1 = LineIn(v1), l2 = LineIn(v2), l3, l4 = LineIn(nullptr), l5 = LineIn(v1),
                        l6 = LineIn(v3);
  Handle(IGESData_IGESModel) myModel;

  ViewModel()
  {
    vv->Init(ViewList({v1, v2}), nullptr);
    l3      = LineIn(vv);
    myModel = ModelOf({v1, v2, v3, vv, d1, d2, l1, l2, l3, l4, l5, l6});
  }
};

// The graph of a model on the IGES protocol.
inline Interface_Graph GraphOf(const Handle(Interface_InterfaceModel)& theModel)
{
  return Interface_Graph(theModel, Handle(Interface_Protocol)(Protocol()));
}

// A file made of theStart lines, the standard global section (25
// parameters, millimetres, version 11) and theEntities.
inline std::string FileText(const std::vector<IGESTest::Entity>& theEntities,
                            const std::vector<std::string>&      theStart = {"A test file."})
{
  return IGESTest::Join(IGESTest::FileRecords(theStart, IGESTest::GlobalText(), theEntities));
}

// An entity of a file, type, form and parameters only.
inline IGESTest::Entity Entity(const int theType, const int theForm, const std::string& theParams)
{
  IGESTest::Entity anEnt;
  anEnt.myDir.myType = theType;
  anEnt.myDir.myForm = theForm;
  anEnt.myParams     = theParams;
  return anEnt;
}

// The model read from a file of theEntities (null when it was not read).
inline Handle(IGESData_IGESModel) ReadModel(const std::vector<IGESTest::Entity>& theEntities)
{
  const IGESTest::TempFile         aFile(FileText(theEntities));
  Handle(Interface_InterfaceModel) aModel;
  const Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary();
  if (aLib->ReadFile(aFile.Name(), aModel, Protocol()) != 0)
    return Handle(IGESData_IGESModel)();
  return Handle(IGESData_IGESModel)::DownCast(aModel);
}

// The records of a file, line ends removed.
inline std::vector<std::string> Records(const std::string& theName)
{
  std::ifstream            aStream(theName, std::ios::binary);
  std::vector<std::string> aRecs;
  std::string              aLine;
  while (std::getline(aStream, aLine))
  {
    if (!aLine.empty() && aLine.back() == '\r')
      aLine.pop_back();
    aRecs.push_back(aLine);
  }
  return aRecs;
}

// The records of section theLetter, data columns (1 to 72) only, trailing
// blanks removed.
inline std::vector<std::string> SectionData(const std::vector<std::string>& theRecs, const char theLetter)
{
  std::vector<std::string> aData;
  for (const std::string& aRec : theRecs)
    if (aRec.size() == 80 && aRec[72] == theLetter)
    {
      std::string aText = aRec.substr(0, 72);
      aText.erase(aText.find_last_not_of(' ') + 1);
      aData.push_back(aText);
    }
  return aData;
}

// A file name in the temporary directory, removed with the object.
class TempName
{
public:
  explicit TempName(const std::string& theTail = ".igs")
  {
    static int aCount = 0;
    myName = "/tmp/qvr_igesselect_" + std::to_string(::getpid()) + "_" + std::to_string(++aCount) + theTail;
    std::remove(myName.c_str());
  }
  ~TempName() { std::remove(myName.c_str()); }
  TempName(const TempName&)            = delete;
  TempName& operator=(const TempName&) = delete;
  const char* Name() const { return myName.c_str(); }

private:
  std::string myName;
};
} // namespace IGESSelectTest

#endif

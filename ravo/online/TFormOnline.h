#pragma once

// The games stored on the game server: a search by name, tournament, city, presenter,
// competitors, owner, access and date, the found games in a sortable table, and the download,
// removal and change of access of one of them.

#include "core/net/GameServerReply.h"
#include "core/net/TGameRecord.h"
#include "gui/dialogs/TFormTransmitter.h"
#include "ravo/shell/IOnlineDialogs.h"
#include "ravo/shell/TGameServerRequests.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
struct TGameSearch;
class TWWWGameData;

namespace Ravo {

class IRavoWindow;
class TGamesTableModel;

class TFormOnline : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormOnline(IRavoWindow &main, const TCredentials &credentials, const TLoginInfo &account);
    ~TFormOnline() override;

    QLineEdit *EnterGameName = nullptr;
    QLineEdit *EnterGroupName = nullptr;
    QLineEdit *EnterGameCity = nullptr;
    QLineEdit *EnterPresenter = nullptr;
    QLineEdit *EnterCompetitors = nullptr;
    QComboBox *ChooseOwner = nullptr;
    QComboBox *ChooseAccess = nullptr;
    QCheckBox *UseDateFrom = nullptr;
    QCheckBox *UseDateTo = nullptr;
    QDateEdit *EnterDateFrom = nullptr;
    QDateEdit *EnterDateTo = nullptr;
    QPushButton *SearchButton = nullptr;
    QPushButton *DownloadButton = nullptr;
    QPushButton *RemoveButton = nullptr;
    QPushButton *AccessButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QTableView *Table = nullptr;
    QLabel *StatusPanels[2] = {};

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormHelp() override;

private:
    QLineEdit *AddPattern(const QString &caption);
    void BuildTable();
    void SearchButtonClick();
    void DownloadButtonClick();
    void RemoveButtonClick();
    void AccessButtonClick();
    void HeaderClick(int column);
    void FormClose();

    // The game of the selected row, or none.
    TGameRecord *SelectedGame();
    // One request of this window; none when the user gave up.
    std::optional<TServerReply> Request(const TGameServerRequests::TRequestKind &kind,
                                        const std::function<QString(const QString &envelope)> &fieldsOf);
    TGameSearch SearchOf() const;
    // The downloaded game, read; none (after a message) when it cannot be read.
    std::unique_ptr<TWWWGameData> GameOf(const TServerReply &reply, const TGameRecord &record);

    // Rebuilds the table, keeping the selection on the game with this id.
    void OutTable(int selectedId);
    void AdjustColumns();
    void UpdateButtons();
    void SortGames();

    IRavoWindow &m_main;
    const TCredentials m_credentials;
    QGridLayout *m_search = nullptr;
    QString m_city;
    QString m_full_name;
    int m_games_loaded = 0;
    int m_games_allowed = 0;
    std::vector<TGameRecord> m_games;
    TGamesTableModel *m_model = nullptr;
    int m_sort_col = ColDate;
    // False: descending (newest date, greatest value first).
    bool m_sort_order = false;
};

} // namespace Ravo
